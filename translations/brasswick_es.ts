<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Assignments</name>
    <message>
        <source>%1  (%2 out; %3 lost or stolen)</source>
        <extracomment>a key code, how many of the key are out, and how many of those are lost or stolen</extracomment>
        <translation>%1  (%2 sin devolver; %3 perdidas o robadas)</translation>
    </message>
    <message>
        <source>%1  (%2 out)</source>
        <extracomment>a key code and how many of the key are out</extracomment>
        <translation>%1  (%2 sin devolver)</translation>
    </message>
    <message>
        <source>Data type conversion error: %1 is not a day the register can hold (the years %2 to %3).</source>
        <translation>Error de conversión de tipo de datos: %1 no es un día que el registro pueda contener (los años %2 a %3).</translation>
    </message>
    <message>
        <source>%1  (%2 in cabinet)</source>
        <extracomment>a key code and how many of its copies hang in the cabinet</extracomment>
        <translation>%1  (%2 en el armario)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 lost or stolen; %4 in cabinet)</source>
        <extracomment>a key code, how many are out, how many of those are lost or stolen, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 entregadas; %3 perdidas o robadas; %4 en el armario)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 in cabinet)</source>
        <extracomment>a key code, how many of the key are out, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 entregadas; %3 en el armario)</translation>
    </message>
</context>
<context>
    <name>AuditCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>Give the data directory and what to do: start, list, status, check, cabinet, sheets, report or close.</source>
        <translation>Indique el directorio de datos y qué hacer: start, list, status, check, cabinet, sheets, report o close.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not something audit does.</source>
        <translation>&apos;%1&apos; no es una acción de audit.</translation>
    </message>
    <message numerus="yes">
        <source>audit %1 needs %n value(s); see brasswick-admin --help.</source>
        <translation>
            <numerusform>audit %1 necesita %n valor; consulte brasswick-admin --help.</numerusform>
            <numerusform>audit %1 necesita %n valores; consulte brasswick-admin --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>audit sheets needs --pdf FILE for the sheets.</source>
        <translation>audit sheets necesita --pdf FILE para las hojas de confirmación.</translation>
    </message>
    <message>
        <source>  brasswick-admin audit DIR start NAME     start a key audit of every key out now
  brasswick-admin audit DIR list           the audits, the latest first
  brasswick-admin audit DIR status ID      how far audit ID has come
  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost
                                           record what was found of one key out
                                           (its assignment&apos;s number)
  brasswick-admin audit DIR cabinet ID CODE COPIES
                                           the copies of a key counted in the
                                           cabinet
  brasswick-admin audit DIR sheets ID --pdf FILE
                                           a confirmation sheet for each holder
  brasswick-admin audit DIR report ID [--pdf FILE]
                                           what was not confirmed, by holder
  brasswick-admin audit DIR close ID       close it: what it found stays as it is
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin audit DIR start NAME     inicia una auditoría de todas las
                                           llaves sin devolver en este momento
  brasswick-admin audit DIR list           las auditorías, la más reciente
                                           primero
  brasswick-admin audit DIR status ID      cuánto ha avanzado la auditoría ID
  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost
                                           registra lo que se encontró de una
                                           llave sin devolver (su número de
                                           entrega)
  brasswick-admin audit DIR cabinet ID CODE COPIES
                                           las copias de una llave contadas en
                                           el armario
  brasswick-admin audit DIR sheets ID --pdf FILE
                                           una hoja de confirmación para cada
                                           titular
  brasswick-admin audit DIR report ID [--pdf FILE]
                                           lo que no se confirmó, por titular
  brasswick-admin audit DIR close ID       la cierra: lo que encontró queda
                                           tal cual
</translation>
    </message>
    <message>
        <source>an audit&apos;s name is 1 to 60 characters long.</source>
        <translation>el nombre de una auditoría tiene de 1 a 60 caracteres.</translation>
    </message>
    <message>
        <source>Audit %1 started: %2</source>
        <translation>Auditoría %1 iniciada: %2</translation>
    </message>
    <message>
        <source>closed %1</source>
        <translation>cerrada el %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an audit&apos;s number.</source>
        <translation>&apos;%1&apos; no es un número de auditoría.</translation>
    </message>
    <message>
        <source>check needs an assignment&apos;s number and seen, not-seen or lost.</source>
        <translation>check necesita un número de entrega y seen, not-seen o lost.</translation>
    </message>
    <message>
        <source>cabinet needs a key code and a count of 0 or more.</source>
        <translation>cabinet necesita un código de llave y un recuento de 0 o más.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Audit %1, %2: %3</source>
        <extracomment>%1 is the audit&apos;s number, %2 its name, %3 how far it has come</extracomment>
        <translation>Auditoría %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BackupCommand</name>
    <message>
        <source>give the register&apos;s folder and the folder the backup goes to.</source>
        <translation>indique la carpeta del registro y la carpeta de destino de la copia de seguridad.</translation>
    </message>
    <message>
        <source>--keep needs a number of backups, 1 or more; &apos;%1&apos; is not one.</source>
        <translation>--keep necesita un número de copias de seguridad, 1 o más; &apos;%1&apos; no lo es.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>no se entiende &apos;%1&apos; (o se ha indicado dos veces).</translation>
    </message>
    <message>
        <source>  brasswick-admin backup DIR DEST [--keep N]
      copies the register in DIR, as it stands at one moment while other
      copies of the program go on working, into the folder DEST as
      brasswick-YYYYMMDD-HHMM.mdb, checked before it is put in place, with
      the report catalogue beside it as rptspec-YYYYMMDD-HHMM.mdb
      --keep N       then remove all but the newest N dated backups in DEST
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin backup DIR DEST [--keep N]
      copia el registro de DIR, tal como está en un momento dado mientras el
      programa sigue en uso en otros puestos, en la carpeta DEST como
      brasswick-YYYYMMDD-HHMM.mdb, comprobado antes de ponerlo en su sitio,
      con el catálogo de informes al lado como rptspec-YYYYMMDD-HHMM.mdb
      --keep N       después elimina de DEST todas las copias fechadas salvo
                     las N más recientes
</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2).</source>
        <translation>Copia de seguridad del registro creada en %1 (%2).</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2), and the report catalogue to %3.</source>
        <translation>Copia de seguridad del registro creada en %1 (%2), y del catálogo de informes en %3.</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>Se ha eliminado la copia de seguridad antigua %1.</translation>
    </message>
</context>
<context>
    <name>CabinetReport</name>
    <message>
        <source>Brasswick Report of Keys in the Cabinet</source>
        <translation>Informe de Brasswick de llaves en el armario</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out: %4 more out than were cut</source>
        <extracomment>a key code, the copies cut, the copies out, and how many more are out than were cut</extracomment>
        <translation>%1   %2 hechas, %3 entregadas: %4 más entregadas que hechas</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out (%4 lost or stolen), %5 in the cabinet</source>
        <extracomment>a key code, the copies cut, out, lost or stolen (of those out), and in the cabinet</extracomment>
        <translation>%1   %2 hechas, %3 entregadas (%4 perdidas o robadas), %5 en el armario</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out, %4 in the cabinet</source>
        <extracomment>a key code, the copies cut, the copies out and those in the cabinet</extracomment>
        <translation>%1   %2 hechas, %3 entregadas, %4 en el armario</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>How many copies of the key were cut</extracomment>
        <translation>Hechas</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>How many copies of the key are out with people</extracomment>
        <translation>Entregadas</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdidas o robadas</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <extracomment>How many copies should hang in the key cabinet</extracomment>
        <translation>En el armario</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>No key has its copies counted: set them in Maintain Keys.</source>
        <translation>Ninguna llave tiene sus copias contadas: indíquelas en Gestionar llaves.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Line %1 opens a quoted field that is never closed.</source>
        <translation>La línea %1 abre un campo entre comillas que nunca se cierra.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The first name is longer than %1 characters.</source>
        <translation>El nombre tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The last name is longer than %1 characters.</source>
        <translation>Los apellidos tienen más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The first name holds a line break or another control character.</source>
        <translation>El nombre contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>The last name holds a line break or another control character.</source>
        <translation>Los apellidos contienen un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>No first or last name.</source>
        <translation>Sin nombre ni apellidos.</translation>
    </message>
    <message>
        <source>The comments hold a control character.</source>
        <translation>Los comentarios contienen un carácter de control.</translation>
    </message>
    <message>
        <source>No key code.</source>
        <translation>Sin código de llave.</translation>
    </message>
    <message>
        <source>The key code is longer than %1 characters.</source>
        <translation>El código de llave tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>A key code cannot hold double quotes.</source>
        <translation>Un código de llave no puede contener comillas dobles.</translation>
    </message>
    <message>
        <source>The key code holds a line break or another control character.</source>
        <translation>El código de llave contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>What the key opens is longer than %1 characters.</source>
        <translation>Lo que abre la llave tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>What the key opens holds a line break or another control character.</source>
        <translation>Lo que abre la llave contiene un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>Already in the register.</source>
        <translation>Ya está en el registro.</translation>
    </message>
    <message>
        <source>The same as line %1.</source>
        <translation>Igual que la línea %1.</translation>
    </message>
    <message>
        <source>Import People</source>
        <translation>Importar personas</translation>
    </message>
    <message>
        <source>Import Keys</source>
        <translation>Importar llaves</translation>
    </message>
    <message>
        <source>The file %1 is larger than 64 MB, too large to import.</source>
        <translation>El archivo %1 ocupa más de 64 MB, demasiado para importarlo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>No se puede importar el archivo %1. %2</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>El archivo %1 no contiene filas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; no es una dirección de correo electrónico.</translation>
    </message>
</context>
<context>
    <name>CustomCommand</name>
    <message>
        <source>-o is given twice.</source>
        <translation>-o se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register and the report file.</source>
        <translation>Indique el directorio de datos que contiene el registro y el archivo del informe.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a report file.</source>
        <translation>%1 es demasiado grande para ser un archivo de informe.</translation>
    </message>
    <message>
        <source>there is no report catalogue %1.</source>
        <translation>no existe el catálogo de informes %1.</translation>
    </message>
    <message>
        <source>%1 does not appear to be a valid report file for this program.</source>
        <translation>%1 no parece un archivo de informe válido para este programa.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>  brasswick-admin custom DIR DESIGN.rpt [-o FILE]
      runs a saved custom report design on the register in DIR, as
      &quot;Generate Report&quot; does, to the design&apos;s own output:
      Text File, Web Table  the tab-separated text or the HTML table, to FILE
                            or, without -o, to standard output
      Screen/Printer        the pages as a PDF file, to FILE (-o is needed)
      When no row matches, the text or HTML is still written; a PDF is not,
      and the exit status is 1.
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin custom DIR DESIGN.rpt [-o FILE]
      ejecuta un diseño de informe personalizado guardado sobre el registro
      de DIR, como hace &quot;Generar informe&quot;, hacia la salida del propio diseño:
      Archivo de texto, Tabla web
                            el texto separado por tabuladores o la tabla
                            HTML, a FILE o, sin -o, a la salida estándar
      Pantalla/impresora    las páginas como archivo PDF, a FILE (hace
                            falta -o)
      Si ninguna fila coincide, el texto o el HTML se escriben igualmente;
      el PDF no, y el estado de salida es 1.
</translation>
    </message>
    <message>
        <source>there is no register %1.</source>
        <translation>no existe el registro %1.</translation>
    </message>
    <message>
        <source>this report goes to the screen or printer: give -o FILE for its PDF.</source>
        <translation>este informe va a la pantalla o a la impresora: indique -o FILE para su PDF.</translation>
    </message>
    <message>
        <source>%1; no PDF was written.</source>
        <extracomment>%1 says that no row matched the report</extracomment>
        <translation>%1; no se ha escrito ningún PDF.</translation>
    </message>
</context>
<context>
    <name>CustomReport</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>You have not selected any fields to include in the report</source>
        <translation>No ha seleccionado ningún campo para incluir en el informe</translation>
    </message>
    <message>
        <source>The selection for &quot;%1&quot; is not a number: %2</source>
        <extracomment>%1 is a field of the report, %2 what was typed for it</extracomment>
        <translation>La selección de &quot;%1&quot; no es un número: %2</translation>
    </message>
    <message>
        <source>Every field of this report is hidden, so it has no column to show. Show at least one field, or add one.</source>
        <translation>Todos los campos de este informe están ocultos, así que no tiene ninguna columna que mostrar. Muestre al menos un campo o añada uno.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>El programa Brasswick</translation>
    </message>
    <message>
        <source>List Produced by %1</source>
        <extracomment>%1 is a link to the program&apos;s web page, named &quot;The Brasswick Program&quot;</extracomment>
        <translation>Lista generada por %1</translation>
    </message>
    <message>
        <source>No records have been entered that may be included in the specified report</source>
        <translation>No se ha introducido ningún dato que pueda incluirse en el informe indicado</translation>
    </message>
</context>
<context>
    <name>CustomReportCommand</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Html Files (*.htm)|*.htm|All Files (*.*)|*.*</source>
        <translation>Archivos HTML (*.htm)|*.htm|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>&apos;%1&apos; already holds a register; it has not been changed.</source>
        <translation>&apos;%1&apos; ya contiene un registro; no se ha modificado.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be created.</source>
        <translation>No se puede crear la carpeta &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>&apos;%1&apos; is not a valid path. Make sure that the folder exists and that you are connected to the place where it resides.</source>
        <translation>&apos;%1&apos; no es una ruta válida. Compruebe que la carpeta existe y que está conectado al lugar donde se encuentra.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>No se encuentra el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a %2 from the earlier Windows program. This version cannot read that format; the file has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>&apos;%1&apos; es un %2 del antiguo programa para Windows. Esta versión no puede leer ese formato; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a Brasswick %2; it has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Formato de base de datos no reconocido: &apos;%1&apos;. El archivo no es un %2 de Brasswick; no se ha modificado.</translation>
    </message>
    <message>
        <source>You do not have permission to read the %1 &apos;%2&apos;.</source>
        <extracomment>%1 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>No tiene permiso para leer el %1 &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is read-only, or you do not have permission to change it or its folder. Brasswick needs to write to the register.</source>
        <translation>El registro &apos;%1&apos; es de solo lectura, o no tiene permiso para modificarlo a él o a su carpeta. Brasswick necesita escribir en el registro.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;: its lock file cannot be created.</source>
        <translation>No se ha podido usar &apos;%1&apos;: no se puede crear su archivo de bloqueo.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;; file already in use.</source>
        <translation>No se ha podido usar &apos;%1&apos;; el archivo ya está en uso.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged.</source>
        <extracomment>%1 names the file&apos;s kind, such as &quot;report catalogue&quot;</extracomment>
        <translation>El %1 &apos;%2&apos; está dañado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Brasswick register: it has no table %2.</source>
        <translation>&apos;%1&apos; no es un registro de Brasswick: no tiene la tabla %2.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos; to disk.</source>
        <translation>No se ha podido escribir &apos;%1&apos; en el disco.</translation>
    </message>
    <message>
        <source>The backup cannot be written to %1: that is the register in use itself. Choose another drive.</source>
        <translation>No se puede escribir la copia de seguridad en %1: es el propio registro en uso. Elija otra unidad.</translation>
    </message>
    <message>
        <source>Could not replace &apos;%1&apos;.</source>
        <translation>No se ha podido sustituir &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The register has no Settings row.</source>
        <translation>El registro no tiene ninguna fila Settings.</translation>
    </message>
    <message>
        <source>register</source>
        <extracomment>noun: the file that holds the key register</extracomment>
        <translation>registro</translation>
    </message>
    <message>
        <source>Could not move the journal of &apos;%1&apos; aside.</source>
        <translation>No se ha podido apartar el diario de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not move &apos;%1&apos; aside.</source>
        <translation>No se ha podido apartar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>No se ha podido eliminar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not copy &apos;%1&apos;.</source>
        <translation>No se ha podido copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not copy the journal of &apos;%1&apos;.</source>
        <translation>No se ha podido copiar el diario de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged beyond repair; it has not been changed.</source>
        <translation>El registro &apos;%1&apos; está dañado sin posibilidad de reparación; no se ha modificado.</translation>
    </message>
    <message>
        <source>report catalogue</source>
        <extracomment>Named in messages such as &quot;The report catalogue &apos;...&apos; is damaged.&quot;</extracomment>
        <translation>catálogo de informes</translation>
    </message>
</context>
<context>
    <name>DatedBackups</name>
    <message>
        <source>Could not read the report catalogue &apos;%1&apos;: %2</source>
        <translation>No se ha podido leer el catálogo de informes &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the report catalogue&apos;s copy &apos;%1&apos;: %2</source>
        <translation>No se ha podido escribir la copia del catálogo de informes &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The backup folder &apos;%1&apos; does not exist.</source>
        <translation>La carpeta de copias de seguridad &apos;%1&apos; no existe.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>indique la carpeta del registro.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>give --person or --key, not both.</source>
        <translation>indique --person o --key, no ambos.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID, a whole number; &apos;%1&apos; is not one.</source>
        <translation>--person necesita el ID de una persona, un número entero; &apos;%1&apos; no lo es.</translation>
    </message>
    <message>
        <source>--since needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--since necesita una fecha en formato YYYY-MM-DD; &apos;%1&apos; no lo es.</translation>
    </message>
    <message>
        <source>--until needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--until necesita una fecha en formato YYYY-MM-DD; &apos;%1&apos; no lo es.</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is not understood (or is given twice).</source>
        <translation>no se entiende &apos;%1 %2&apos; (o se ha indicado dos veces).</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>  brasswick-admin history DIR [--person ID | --key CODE] [--since DATE]
                 [--until DATE] [--format text|csv] [-o FILE]
      every change to the register, oldest first: when (UTC), who, which
      desk, whom or which key, and what changed, told in a sentence
      --person ID    only the changes about this person (their PeopleID)
      --key CODE     only the changes about this key
      --since DATE, --until DATE
                     only the changes from, or up to, this day (YYYY-MM-DD, UTC)
      --format F     text, a line per change (the default), or csv with the
                     stored values before and after as JSON
      -o FILE        write to FILE (- for standard output, a device or a pipe)
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin history DIR [--person ID | --key CODE] [--since DATE]
                 [--until DATE] [--format text|csv] [-o FILE]
      todos los cambios del registro, del más antiguo al más reciente:
      cuándo (UTC), quién, en qué puesto, a quién o a qué llave afecta y
      qué cambió, contado en una frase
      --person ID    solo los cambios que afectan a esta persona (su PeopleID)
      --key CODE     solo los cambios que afectan a esta llave
      --since DATE, --until DATE
                     solo los cambios desde este día, o hasta este día
                     (YYYY-MM-DD, UTC)
      --format F     text, una línea por cambio (predeterminado), o csv con
                     los valores guardados de antes y de después en JSON
      -o FILE        escribe en FILE (- para la salida estándar, un
                     dispositivo o una tubería)
</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Brasswick History of Changes</source>
        <translation>Historial de cambios de Brasswick</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made at</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Whom or which key a change is about</extracomment>
        <translation>Afecta a</translation>
    </message>
    <message>
        <source>No change is recorded for these.</source>
        <translation>No consta ningún cambio para esta selección.</translation>
    </message>
    <message>
        <source>person added</source>
        <translation>persona añadida</translation>
    </message>
    <message>
        <source>person changed</source>
        <translation>persona modificada</translation>
    </message>
    <message>
        <source>person deleted</source>
        <translation>persona eliminada</translation>
    </message>
    <message>
        <source>key added</source>
        <translation>llave añadida</translation>
    </message>
    <message>
        <source>key changed</source>
        <translation>llave modificada</translation>
    </message>
    <message>
        <source>key deleted</source>
        <translation>llave eliminada</translation>
    </message>
    <message>
        <source>function added</source>
        <translation>acceso añadido</translation>
    </message>
    <message>
        <source>function changed</source>
        <translation>acceso modificado</translation>
    </message>
    <message>
        <source>function deleted</source>
        <translation>acceso eliminado</translation>
    </message>
    <message>
        <source>assignment issued</source>
        <translation>llave entregada</translation>
    </message>
    <message>
        <source>assignment returned</source>
        <translation>llave devuelta</translation>
    </message>
    <message>
        <source>assignment changed</source>
        <translation>asignación modificada</translation>
    </message>
    <message>
        <source>assignment deleted</source>
        <translation>asignación eliminada</translation>
    </message>
    <message>
        <source>lost mark marked lost</source>
        <translation>marcada como perdida</translation>
    </message>
    <message>
        <source>lost mark marked stolen</source>
        <translation>marcada como robada</translation>
    </message>
    <message>
        <source>lost mark changed</source>
        <translation>aviso de pérdida modificado</translation>
    </message>
    <message>
        <source>lost mark deleted</source>
        <translation>aviso de pérdida eliminado</translation>
    </message>
    <message>
        <source>preference set</source>
        <translation>preferencia establecida</translation>
    </message>
    <message>
        <source>preference changed</source>
        <translation>preferencia modificada</translation>
    </message>
    <message>
        <source>preference deleted</source>
        <translation>preferencia eliminada</translation>
    </message>
    <message>
        <source>counter added</source>
        <translation>contador añadido</translation>
    </message>
    <message>
        <source>counter changed</source>
        <translation>contador modificado</translation>
    </message>
    <message>
        <source>counter deleted</source>
        <translation>contador eliminado</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>What was changed, and how</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>due date set</source>
        <translation>fecha límite establecida</translation>
    </message>
    <message>
        <source>due date changed</source>
        <translation>fecha límite modificada</translation>
    </message>
    <message>
        <source>due date deleted</source>
        <translation>fecha límite eliminada</translation>
    </message>
    <message>
        <source>e-mail address set</source>
        <translation>dirección de correo electrónico establecida</translation>
    </message>
    <message>
        <source>e-mail address changed</source>
        <translation>dirección de correo electrónico modificada</translation>
    </message>
    <message>
        <source>e-mail address deleted</source>
        <translation>dirección de correo electrónico eliminada</translation>
    </message>
    <message>
        <source>reminder sent</source>
        <translation>recordatorio enviado</translation>
    </message>
    <message>
        <source>reminder changed</source>
        <translation>recordatorio modificado</translation>
    </message>
    <message>
        <source>reminder deleted</source>
        <translation>recordatorio eliminado</translation>
    </message>
</context>
<context>
    <name>HistorySentence</name>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Function number</source>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Issue number</source>
        <translation>Número de entrega</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message>
        <source>Lost or stolen</source>
        <extracomment>Whether a key was lost or stolen</extracomment>
        <translation>Perdida o robada</translation>
    </message>
    <message>
        <source>Date lost</source>
        <translation>Fecha de pérdida</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Next person number</source>
        <translation>Siguiente número de persona</translation>
    </message>
    <message>
        <source>Next function number</source>
        <translation>Siguiente número de acceso</translation>
    </message>
    <message>
        <source>Next issue number</source>
        <translation>Siguiente número de entrega</translation>
    </message>
    <message>
        <source>Receipt terms</source>
        <translation>Condiciones del recibo</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>robada</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <extracomment>%1 is a field&apos;s caption, %2 its new value</extracomment>
        <translation>%1 puesto a %2</translation>
    </message>
    <message>
        <source>%1 cleared (was %2)</source>
        <extracomment>%1 is a field&apos;s caption, %2 the value it held</extracomment>
        <translation>%1 vaciado (era %2)</translation>
    </message>
    <message>
        <source>%1 changed from %2 to %3</source>
        <extracomment>%1 is a field&apos;s caption, %2 and %3 its values before and after</extracomment>
        <translation>%1 cambiado de %2 a %3</translation>
    </message>
    <message>
        <source>Person %1 added</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Persona %1 añadida</translation>
    </message>
    <message>
        <source>Person %1 added (comments: %2)</source>
        <extracomment>%1 is a person&apos;s name, %2 the comments typed about them</extracomment>
        <translation>Persona %1 añadida (comentarios: %2)</translation>
    </message>
    <message>
        <source>Person %1 deleted</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Persona %1 eliminada</translation>
    </message>
    <message>
        <source>Key %1 added</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Llave %1 añadida</translation>
    </message>
    <message>
        <source>Key %1 deleted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Llave %1 eliminada</translation>
    </message>
    <message>
        <source>Key %1 now opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opens</extracomment>
        <translation>La llave %1 ahora abre %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opened</extracomment>
        <translation>La llave %1 ya no abre %2</translation>
    </message>
    <message>
        <source>What key %1 opens changed from %2 to %3</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 what it opened before and opens now</extracomment>
        <translation>Lo que abre la llave %1 cambiado de %2 a %3</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 what changed</extracomment>
        <translation>Llave %1: %2</translation>
    </message>
    <message>
        <source>Key %1 issued to %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Llave %1 entregada a %2 el %3</translation>
    </message>
    <message>
        <source>Key %1 returned by %2 on %3 (issued %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Llave %1 devuelta por %2 el %3 (entregada el %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Entrega de la llave %1 a %2 eliminada (entregada el %3)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3, returned %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Entrega de la llave %1 a %2 eliminada (entregada el %3, devuelta el %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Entrega de la llave %1 a %2: %3</translation>
    </message>
    <message>
        <source>Key %1 marked stolen from %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Llave %1 marcada como robada a %2 el %3</translation>
    </message>
    <message>
        <source>Key %1 marked lost by %2 on %3</source>
        <translation>Llave %1 marcada como perdida por %2 el %3</translation>
    </message>
    <message>
        <source>Key %1 no longer marked stolen from %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Llave %1 ya no marcada como robada a %2</translation>
    </message>
    <message>
        <source>Key %1 no longer marked lost by %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Llave %1 ya no marcada como perdida por %2</translation>
    </message>
    <message>
        <source>Loss of key %1 by %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Pérdida de la llave %1 por %2: %3</translation>
    </message>
    <message>
        <source>Setting %1 removed</source>
        <extracomment>%1 is the name of a setting of the register</extracomment>
        <translation>Ajuste %1 eliminado</translation>
    </message>
    <message>
        <source>Setting %1 set to %2</source>
        <extracomment>%1 is the name of a setting, %2 its value</extracomment>
        <translation>Ajuste %1 puesto a %2</translation>
    </message>
    <message>
        <source>Setting %1 changed from %2 to %3</source>
        <extracomment>%1 is the name of a setting, %2 and %3 its values before and after</extracomment>
        <translation>Ajuste %1 cambiado de %2 a %3</translation>
    </message>
    <message>
        <source>Counters for new numbers set up</source>
        <extracomment>The numbers the register gives the next person, function and issue</extracomment>
        <translation>Contadores de números nuevos creados</translation>
    </message>
    <message>
        <source>person %1</source>
        <extracomment>%1 is a person&apos;s number</extracomment>
        <translation>persona %1</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>%1 is a person&apos;s name, %2 a key&apos;s code</extracomment>
        <translation>%1, llave %2</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>llave %1</translation>
    </message>
    <message>
        <source>Due back</source>
        <extracomment>The day a key must be back</extracomment>
        <translation>Fecha límite de devolución</translation>
    </message>
    <message>
        <source>Key %1 held by %2 due back on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Llave %1 en poder de %2, con fecha límite de devolución el %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2 no longer due back on a set day</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Llave %1 en poder de %2, ya sin fecha límite de devolución</translation>
    </message>
    <message>
        <source>Key %1 held by %2 now due back on %4 instead of %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Llave %1 en poder de %2, ahora con fecha límite de devolución el %4 en lugar del %3</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>E-mail address of %1 set to %2</source>
        <extracomment>%1 is a person&apos;s name, %2 an e-mail address</extracomment>
        <translation>Dirección de correo electrónico de %1 establecida en %2</translation>
    </message>
    <message>
        <source>E-mail address of %1 removed</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Dirección de correo electrónico de %1 eliminada</translation>
    </message>
    <message>
        <source>E-mail address of %1 changed from %2 to %3</source>
        <extracomment>%1 is a person&apos;s name, %2 and %3 e-mail addresses</extracomment>
        <translation>Dirección de correo electrónico de %1 cambiada de %2 a %3</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 sent by e-mail to %3 on %4</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 an e-mail address, %4 a date</extracomment>
        <translation>Recordatorio a %1 de las llaves %2 enviado por correo electrónico a %3 el %4</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 printed as a letter on %3</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 a date</extracomment>
        <translation>Recordatorio a %1 de las llaves %2 impreso como carta el %3</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 how many copies of it were cut</extracomment>
        <translation>Copias hechas de la llave %1: %2</translation>
    </message>
    <message>
        <source>Copies of key %1 no longer counted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Las copias de la llave %1 ya no se cuentan</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %3 instead of %2</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 how many copies of it were cut, before and after</extracomment>
        <translation>Copias hechas de la llave %1: %3 en lugar de %2</translation>
    </message>
    <message>
        <source>Key %1 now opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opens everything of</extracomment>
        <translation>La llave %1 abre ahora todo lo que abre la llave %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opened everything of</extracomment>
        <translation>La llave %1 ya no abre todo lo que abre la llave %2</translation>
    </message>
    <message>
        <source>Key %1 held by %2 is copy No. %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>La llave %1 que tiene %2 es la copia n.º %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2: copy number %3 no longer recorded</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Llave %1 que tiene %2: el número de copia %3 ya no consta</translation>
    </message>
</context>
<context>
    <name>ImpactReport</name>
    <message>
        <source>Brasswick Report of What Losing %1 Costs</source>
        <translation>Informe de Brasswick de lo que cuesta perder %1</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>%1 opens nothing recorded, itself or through keys it masters: no lock is known to need changing.</source>
        <translation>%1 no abre nada registrado, ni ella misma ni a través de las llaves que domina: no se sabe de ninguna cerradura que haya que cambiar.</translation>
    </message>
    <message>
        <source>Locks to Change:</source>
        <translation>Cerraduras que cambiar:</translation>
    </message>
    <message>
        <source>Keys That Open Them:</source>
        <translation>Llaves que las abren:</translation>
    </message>
    <message>
        <source>  (the key lost)</source>
        <extracomment>the key whose loss the report is about</extracomment>
        <translation>  (la llave perdida)</translation>
    </message>
    <message>
        <source>  (master key)</source>
        <translation>  (llave maestra)</translation>
    </message>
    <message>
        <source>No one holds one of them now.</source>
        <translation>Nadie tiene ahora ninguna de ellas.</translation>
    </message>
    <message>
        <source>People Who Hold Them Now:</source>
        <translation>Personas que las tienen ahora:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a person, and the keys they hold that must be replaced</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ImportRowsModel</name>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Line %1: %2 (duplicate: %3)</source>
        <translation>Línea %1: %2 (duplicado: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2 (not imported: %3)</source>
        <translation>Línea %1: %2 (no importada: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>KeyAudits</name>
    <message>
        <source>Key audit %1, started %2</source>
        <extracomment>%1 is the audit&apos;s name, %2 the day it started</extracomment>
        <translation>Auditoría de llaves %1, iniciada el %2</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>no vista</translation>
    </message>
    <message>
        <source>reported lost</source>
        <translation>declarada perdida</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>sin comprobar todavía</translation>
    </message>
    <message>
        <source>Audit %1 is closed: what it found stays as it is.</source>
        <translation>La auditoría %1 está cerrada: lo que encontró queda tal cual.</translation>
    </message>
    <message>
        <source>There is no audit %1.</source>
        <translation>No existe la auditoría %1.</translation>
    </message>
    <message>
        <source>Audit %1 does not cover that: a key out when it started, or a key code of the register with a count of 0 or more.</source>
        <translation>La auditoría %1 no abarca eso: abarca una llave sin devolver cuando se inició, o un código de llave del registro con un recuento de 0 o más.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Titular: %1</translation>
    </message>
    <message>
        <source>Please confirm that you hold each of these keys, and sign below.</source>
        <translation>Confirme que tiene cada una de estas llaves y firme abajo.</translation>
    </message>
    <message>
        <source>Signed: %1   Date: %2</source>
        <extracomment>%1 and %2 are lines to write on</extracomment>
        <translation>Firma: %1   Fecha: %2</translation>
    </message>
    <message>
        <source>%1 keys out: %2 seen, %3 not seen, %4 reported lost, %5 back since, %6 not checked.</source>
        <translation>%1 llaves sin devolver: %2 vistas, %3 no vistas, %4 declaradas perdidas, %5 devueltas desde entonces, %6 sin comprobar.</translation>
    </message>
    <message>
        <source>Closed on %1.</source>
        <translation>Cerrada el %1.</translation>
    </message>
    <message>
        <source>Still open.</source>
        <translation>Aún abierta.</translation>
    </message>
    <message>
        <source>Every key out was confirmed.</source>
        <translation>Se han confirmado todas las llaves sin devolver.</translation>
    </message>
    <message>
        <source>Copies in the cabinet:</source>
        <translation>Copias en el armario:</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>The barcode library could not start.</source>
        <translation>No se pudo iniciar la biblioteca de códigos de barras.</translation>
    </message>
    <message>
        <source>The key code %1 cannot be drawn as %2: %3</source>
        <translation>El código de llave %1 no se puede dibujar como %2: %3</translation>
    </message>
    <message>
        <source>a QR code</source>
        <translation>código QR</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>A4, 3 by 8 labels of 70 by 37 mm</source>
        <translation>A4, 3 por 8 etiquetas de 70 por 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 by 7 labels of 99.1 by 38.1 mm</source>
        <translation>A4, 2 por 7 etiquetas de 99,1 por 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 by 10 labels of 2 5/8 by 1 inch</source>
        <translation>Carta, 3 por 10 etiquetas de 2 5/8 por 1 pulgada</translation>
    </message>
    <message>
        <source>Letter, 2 by 10 labels of 4 by 1 inch</source>
        <translation>Carta, 2 por 10 etiquetas de 4 por 1 pulgada</translation>
    </message>
    <message>
        <source>Key tags</source>
        <translation>Etiquetas de llaves</translation>
    </message>
    <message>
        <source>The tags could not be drawn.</source>
        <translation>No se pudieron dibujar las etiquetas.</translation>
    </message>
</context>
<context>
    <name>LockWait</name>
    <message>
        <source>--wait needs a number of seconds from 0 to %1.</source>
        <translation>--wait necesita un número de segundos de 0 a %1.</translation>
    </message>
    <message>
        <source>--wait is given twice.</source>
        <translation>--wait se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy of the program that has the register to itself (after a repair) to close it; it is still open there. Try again later, or give a longer --wait.</source>
        <translation>se ha esperado %1 s a que otra copia del programa, que tiene el registro solo para ella (tras una reparación), lo cierre; sigue abierto allí. Vuelva a intentarlo más tarde o indique un --wait más largo.</translation>
    </message>
    <message>
        <source>another copy&apos;s lock on the register got in the way of this command after it had begun (%1). Try again.</source>
        <extracomment>%1 is the database&apos;s own message</extracomment>
        <translation>el bloqueo de otra copia del programa sobre el registro ha interferido con este comando una vez iniciado (%1). Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy&apos;s lock on the register (a write in progress, or sqlite3 or psql holding a transaction open) to be released; it is still held. Try again later, or give a longer --wait.</source>
        <translation>se ha esperado %1 s a que se liberara el bloqueo de otra copia del programa sobre el registro (una escritura en curso, o sqlite3 o psql con una transacción abierta); sigue activo. Vuelva a intentarlo más tarde o indique un --wait más largo.</translation>
    </message>
    <message>
        <source>waited %1 s for the register&apos;s server to take connections again; it still does not. Try again later, or give a longer --wait. %2</source>
        <extracomment>%2 is the error, which names the server</extracomment>
        <translation>se ha esperado %1 s a que el servidor del registro vuelva a aceptar conexiones; sigue sin aceptarlas. Vuelva a intentarlo más tarde o indique un --wait más largo. %2</translation>
    </message>
</context>
<context>
    <name>LostKeysReport</name>
    <message>
        <source>Brasswick Report of Lost and Stolen Keys</source>
        <translation>Informe Brasswick de llaves perdidas y robadas</translation>
    </message>
    <message>
        <source>No key is marked lost or stolen.</source>
        <translation>No hay ninguna llave marcada como perdida o robada.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>When the key went missing</extracomment>
        <translation>Desaparecida</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The person the key went missing from</extracomment>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What the key opens</extracomment>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Still Held By</source>
        <translation>Aún la tienen</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>%1   %2   from %3</source>
        <translation>%1   %2   de %3</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Opens:</source>
        <extracomment>Followed by the list of what the key opens</extracomment>
        <translation>Abre:</translation>
    </message>
    <message>
        <source>No one else holds this key.</source>
        <translation>Nadie más tiene esta llave.</translation>
    </message>
    <message>
        <source>Still held by:</source>
        <translation>Aún la tienen:</translation>
    </message>
    <message>
        <source>%1 No. %2</source>
        <extracomment>a key code and the number stamped on the copy that went missing</extracomment>
        <translation>%1 n.º %2</translation>
    </message>
</context>
<context>
    <name>LostMark</name>
    <message>
        <source>Lost</source>
        <extracomment>a key marked as lost</extracomment>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Stolen</source>
        <extracomment>a key marked as stolen</extracomment>
        <translation>Robada</translation>
    </message>
</context>
<context>
    <name>MailSender</name>
    <message>
        <source>The mail library could not start.</source>
        <translation>No se ha podido iniciar la biblioteca de correo.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the message: %2</source>
        <translation>El servidor de correo %1 no ha aceptado el mensaje: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; no es una dirección de correo electrónico.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>&apos;%1&apos; is not the name of a mail server.</source>
        <translation>&apos;%1&apos; no es el nombre de un servidor de correo.</translation>
    </message>
    <message>
        <source>%1 is not a port: give 1 to 65535.</source>
        <translation>%1 no es un puerto: indique de 1 a 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address to send from.</source>
        <translation>&apos;%1&apos; no es una dirección de correo electrónico desde la que se pueda enviar.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>El nombre de usuario contiene un salto de línea.</translation>
    </message>
    <message>
        <source>The file does not hold a certificate in PEM form (&quot;-----BEGIN CERTIFICATE-----&quot;).</source>
        <translation>El archivo no contiene un certificado en formato PEM («-----BEGIN CERTIFICATE-----»).</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Register...</source>
        <translation>&amp;Nuevo registro...</translation>
    </message>
    <message>
        <source>&amp;Open Register...</source>
        <translation>&amp;Abrir registro...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>Registros &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;People from CSV...</source>
        <translation>&amp;Personas desde CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open from CSV...</source>
        <translation>&amp;Llaves y lo que abren desde CSV...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;People to CSV...</source>
        <translation>&amp;Personas a CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open to CSV...</source>
        <translation>&amp;Llaves y lo que abren a CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments to CSV...</source>
        <translation>&amp;Asignaciones a CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Llaves</translation>
    </message>
    <message>
        <source>&amp;Maintain Keys</source>
        <translation>&amp;Gestión de llaves</translation>
    </message>
    <message>
        <source>&amp;Find Key by Function</source>
        <translation>&amp;Buscar llave por acceso</translation>
    </message>
    <message>
        <source>&amp;Print Receipt for the Selected Key</source>
        <translation>&amp;Imprimir recibo de la llave seleccionada</translation>
    </message>
    <message>
        <source>Receipt &amp;Terms...</source>
        <translation>&amp;Condiciones del recibo...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Ta&amp;ble Format</source>
        <translation>Formato de &amp;tabla</translation>
    </message>
    <message>
        <source>&amp;List Format</source>
        <translation>Formato de l&amp;ista</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File</source>
        <translation>&amp;Guardar en archivo</translation>
    </message>
    <message>
        <source>Include &amp;Issue Dates</source>
        <translation>Incluir &amp;fechas de entrega</translation>
    </message>
    <message>
        <source>Include &amp;Returned Keys</source>
        <translation>Incluir llaves &amp;devueltas</translation>
    </message>
    <message>
        <source>&amp;Keys &amp;&amp; Functions</source>
        <translation>&amp;Llaves y accesos</translation>
    </message>
    <message>
        <source>Keys &amp;&amp; F&amp;unctions &amp;&amp; People</source>
        <translation>Lla&amp;ves, accesos y personas</translation>
    </message>
    <message>
        <source>&amp;People &amp;&amp; Keys</source>
        <translation>Personas &amp;y llaves</translation>
    </message>
    <message>
        <source>Pe&amp;ople &amp;&amp; Keys &amp;&amp; Functions</source>
        <translation>Personas, llaves y acce&amp;sos</translation>
    </message>
    <message>
        <source>People &amp;&amp; Keys &amp;&amp; Functions &amp;&amp; Comme&amp;nts</source>
        <translation>Personas, llaves, accesos y come&amp;ntarios</translation>
    </message>
    <message>
        <source>&amp;Functions &amp;&amp; Keys</source>
        <translation>&amp;Accesos y llaves</translation>
    </message>
    <message>
        <source>Functions &amp;&amp; Keys &amp;&amp; P&amp;eople</source>
        <translation>Accesos, llaves y pers&amp;onas</translation>
    </message>
    <message>
        <source>Keys Out &amp;Too Long...</source>
        <translation>Llaves con r&amp;etraso...</translation>
    </message>
    <message>
        <source>Lost and &amp;Stolen Keys</source>
        <translation>Llaves perdidas y &amp;robadas</translation>
    </message>
    <message>
        <source>&amp;History of This Person</source>
        <translation>&amp;Historial de esta persona</translation>
    </message>
    <message>
        <source>History of &amp;Changes...</source>
        <translation>Historial de &amp;cambios...</translation>
    </message>
    <message>
        <source>Custo&amp;m Reports</source>
        <translation>Informes &amp;personalizados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Contenido	F1</translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About Brasswick</source>
        <translation>&amp;Acerca de Brasswick</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Return All Keys of This Person...</source>
        <translation>&amp;Devolver todas las llaves de esta persona...</translation>
    </message>
    <message>
        <source>Mark a Key &amp;Lost or Stolen...</source>
        <translation>Marcar una llave como &amp;perdida o robada...</translation>
    </message>
    <message>
        <source>&amp;People and Their Keys...</source>
        <translation>&amp;Personas y sus llaves...</translation>
    </message>
    <message>
        <source>Peoples &amp;Names...</source>
        <translation>&amp;Nombres de personas...</translation>
    </message>
    <message>
        <source>&amp;Keys and Functions...</source>
        <translation>&amp;Llaves y accesos...</translation>
    </message>
    <message>
        <source>Change &amp;Due Date...</source>
        <translation>Cambiar &amp;fecha límite...</translation>
    </message>
    <message>
        <source>Keys Over&amp;due</source>
        <translation>Llaves f&amp;uera de plazo</translation>
    </message>
    <message>
        <source>Send Remi&amp;nders...</source>
        <translation>Enviar &amp;recordatorios...</translation>
    </message>
    <message>
        <source>Key &amp;Audit...</source>
        <translation>&amp;Auditoría de llaves...</translation>
    </message>
    <message>
        <source>Keys in the C&amp;abinet</source>
        <translation>Llaves en el ar&amp;mario</translation>
    </message>
    <message>
        <source>Print Key Ta&amp;gs...</source>
        <translation>Imprimir &amp;etiquetas de llaves...</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>OfficeOverview</name>
    <message>
        <source>Key office overview, %1</source>
        <translation>Resumen de la oficina de llaves, %1</translation>
    </message>
    <message>
        <source>Keys out now: %1</source>
        <translation>Llaves sin devolver ahora: %1</translation>
    </message>
    <message>
        <source>Keys overdue: %1</source>
        <translation>Llaves fuera de plazo: %1</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year: %1</source>
        <translation>Llaves perdidas o robadas este año: %1</translation>
    </message>
    <message>
        <source>People holding keys: %1</source>
        <translation>Personas con llaves: %1</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Entregadas</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devueltas</translation>
    </message>
    <message>
        <source>Out at the end</source>
        <translation>Sin devolver a fin de mes</translation>
    </message>
    <message>
        <source>Keys most often out in the last 12 months:</source>
        <translation>Llaves entregadas con más frecuencia en los últimos 12 meses:</translation>
    </message>
    <message>
        <source>  none issued</source>
        <translation>  ninguna entregada</translation>
    </message>
    <message>
        <source>  %1: issued once</source>
        <translation>  %1: entregada una vez</translation>
    </message>
    <message>
        <source>  %1: issued %2 times</source>
        <translation>  %1: entregada %2 veces</translation>
    </message>
</context>
<context>
    <name>OverdueReport</name>
    <message>
        <source>Brasswick Report of Keys Out More Than %1 Days</source>
        <translation>Informe Brasswick de llaves sin devolver desde hace más de %1 días</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 day ago.</source>
        <translation>Ninguna llave sin devolver se entregó hace más de %1 día.</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 days ago.</source>
        <translation>Ninguna llave sin devolver se entregó hace más de %1 días.</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Días fuera</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 day out</source>
        <translation>%1   %2   Entrega: %3   %4 día fuera</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 days out</source>
        <translation>%1   %2   Entrega: %3   %4 días fuera</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue</source>
        <translation>Informe Brasswick de llaves fuera de plazo</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue or Due Within %1 Days</source>
        <translation>Informe Brasswick de llaves fuera de plazo o que deben devolverse en los próximos %1 días</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>The day a key is due back</extracomment>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>How many days after its due date a key is still out</extracomment>
        <translation>Días de retraso</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3</source>
        <translation>%1   %2   Fecha límite: %3</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 day late</source>
        <translation>%1   %2   Fecha límite: %3   %4 día de retraso</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 days late</source>
        <translation>%1   %2   Fecha límite: %3   %4 días de retraso</translation>
    </message>
    <message>
        <source>No key still out is overdue or due within %1 days.</source>
        <translation>Ninguna llave sin devolver está fuera de plazo ni debe devolverse en los próximos %1 días.</translation>
    </message>
    <message>
        <source>No key still out is overdue.</source>
        <translation>Ninguna llave sin devolver está fuera de plazo.</translation>
    </message>
</context>
<context>
    <name>OverviewCommand</name>
    <message>
        <source>--format needs text or csv.</source>
        <translation>--format necesita text o csv.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indique el directorio de datos que contiene el registro.</translation>
    </message>
    <message>
        <source>  brasswick-admin overview DIR [--format text|csv]
      the key office at a glance: keys out, overdue, lost or stolen this
      year, people holding keys, keys issued and returned in each of the
      last 12 months with the keys out at each month&apos;s end, and the 10 keys
      most often issued in them; csv gives one table (Figure,Of,Value)
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin overview DIR [--format text|csv]
      la oficina de llaves de un vistazo: llaves sin devolver, fuera de
      plazo y perdidas o robadas este año, personas con llaves, llaves
      entregadas y devueltas en cada uno de los últimos 12 meses con las
      llaves sin devolver al final de cada mes, y las 10 llaves entregadas
      con más frecuencia en ese periodo; csv genera una sola tabla
      (Figure,Of,Value)
</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Brasswick report</source>
        <translation>Informe de Brasswick</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>No se han podido dibujar las páginas.</translation>
    </message>
</context>
<context>
    <name>PeopleSearch</name>
    <message>
        <source>ID %1</source>
        <translation>N.º %1</translation>
    </message>
</context>
<context>
    <name>PgConnection</name>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost (%2). Check the network, then try again.</source>
        <translation>Error de disco o de red: se ha perdido la conexión con el registro en %1 (%2). Compruebe la red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Los cambios solicitados no se han realizado porque crearían valores duplicados en el índice o en la clave principal.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>No se ha podido actualizar; otro usuario tiene bloqueado el registro.</translation>
    </message>
    <message>
        <source>The register&apos;s server on %1 cancelled the work (%2).</source>
        <translation>El servidor del registro en %1 ha cancelado el trabajo (%2).</translation>
    </message>
    <message>
        <source>You do not have permission to do this on the register on %1: %2</source>
        <translation>No tiene permiso para hacer esto en el registro en %1: %2</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>No se puede actualizar. El registro es de solo lectura.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Error en la consulta: %1</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Error de disco o de red: %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>where the server runs, when it runs on this desk&apos;s own computer</extracomment>
        <translation>este ordenador</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the database, %2 the server&apos;s host, as in &quot;keys on db.example.org&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 is the user, %2 the database and server, as in &quot;clerk for keys on db.example.org&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1. The password goes in ~/.pgpass or PGPASSWORD, or is typed when asked.</source>
        <translation>El servidor ha rechazado la conexión con el registro: %1. La contraseña se pone en ~/.pgpass o PGPASSWORD, o se escribe cuando se pide.</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1.</source>
        <translation>El servidor ha rechazado la conexión con el registro: %1.</translation>
    </message>
    <message>
        <source>Could not find the register&apos;s database: %1</source>
        <translation>No se encuentra la base de datos del registro: %1</translation>
    </message>
    <message>
        <source>Disk or network error: could not reach the register&apos;s server (%1).</source>
        <translation>Error de disco o de red: no se ha podido llegar al servidor del registro (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s password for %1 could not be made: %2</source>
        <translation>No se ha podido crear la contraseña del servidor para %1: %2</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>El registro se ha cerrado.</translation>
    </message>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost while a change was being saved, so it may or may not have been saved. Look at the register again before you repeat it.</source>
        <translation>Error de disco o de red: se ha perdido la conexión con el registro en %1 mientras se guardaba un cambio, así que puede que se haya guardado o no. Vuelva a consultar el registro antes de repetirlo.</translation>
    </message>
    <message>
        <source>The register&apos;s server is reached over TLS and its certificate checked (sslmode=%1), but the root certificate to check it with is not there: %2. Put the certificate of the authority that signed the server&apos;s certificate in that file, or name the file with sslrootcert= in the server line of brasswick.conf.</source>
        <translation>Al servidor del registro se accede mediante TLS y se comprueba su certificado (sslmode=%1), pero no está el certificado raíz con el que comprobarlo: %2. Ponga en ese archivo el certificado de la autoridad que firmó el certificado del servidor, o indique el archivo con sslrootcert= en la línea &quot;server=&quot; de brasswick.conf.</translation>
    </message>
    <message>
        <source>Disk or network error: the register&apos;s servers answer, but none of them takes changes now: they are standbys, and no primary is there (one may be taking over). Try again in a moment. (%1)</source>
        <translation>Error de disco o de red: los servidores del registro responden, pero ninguno acepta cambios ahora: son servidores de reserva y no hay ningún servidor principal (puede que uno esté tomando el relevo). Vuelva a intentarlo en un momento. (%1)</translation>
    </message>
</context>
<context>
    <name>ReceiptReport</name>
    <message>
        <source>Key: %1</source>
        <translation>Llave: %1</translation>
    </message>
    <message>
        <source>Opens: (nothing recorded)</source>
        <translation>Abre: (no consta)</translation>
    </message>
    <message>
        <source>Opens:</source>
        <translation>Abre:</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Entrega: %1</translation>
    </message>
    <message>
        <source>(no date recorded)</source>
        <translation>(sin fecha)</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Devolución: %1</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the key office</source>
        <translation>Recibo de devolución de llave: copia para la oficina de llaves</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the holder</source>
        <translation>Recibo de devolución de llave: copia para el titular</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the key office</source>
        <translation>Recibo de entrega de llave: copia para la oficina de llaves</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the holder</source>
        <translation>Recibo de entrega de llave: copia para el titular</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Titular: %1</translation>
    </message>
    <message>
        <source>Returned by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Devuelta por el titular: %1   Fecha: %2</translation>
    </message>
    <message>
        <source>Received by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Recibida por: %1   Fecha: %2</translation>
    </message>
    <message>
        <source>Received by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Recibida por el titular: %1   Fecha: %2</translation>
    </message>
    <message>
        <source>Issued by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Entregada por: %1   Fecha: %2</translation>
    </message>
    <message>
        <source>Brasswick Key Return Receipt</source>
        <translation>Recibo de devolución de llave de Brasswick</translation>
    </message>
    <message>
        <source>Brasswick Key Receipt</source>
        <translation>Recibo de entrega de llave de Brasswick</translation>
    </message>
    <message>
        <source>Page %d of %n</source>
        <extracomment>%d is the page number, %n the number of pages</extracomment>
        <translation>Página %d de %n</translation>
    </message>
    <message>
        <source>cut here</source>
        <translation>cortar por aquí</translation>
    </message>
    <message>
        <source>Due back: %1</source>
        <extracomment>the day the holder must bring the key back</extracomment>
        <translation>Fecha límite de devolución: %1</translation>
    </message>
    <message>
        <source>Key: %1, copy No. %2</source>
        <extracomment>a key code and the number stamped on this copy of it</extracomment>
        <translation>Llave: %1, copia n.º %2</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>&amp;Add Another</source>
        <translation>Añadir &amp;otro</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>Añadir &amp;nuevo</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>This record has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado esta ficha.</translation>
    </message>
    <message>
        <source>The recordset has been closed.</source>
        <translation>El conjunto de resultados se ha cerrado.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>La tabla &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay ninguna ficha actual.</translation>
    </message>
    <message>
        <source>Cannot update. The recordset is read-only.</source>
        <translation>No se puede actualizar. El conjunto de resultados es de solo lectura.</translation>
    </message>
    <message>
        <source>Another user changed this record while you were editing it, so your change was not saved. Save again to replace their change, or cancel to see it.</source>
        <translation>Otro usuario ha modificado esta ficha mientras usted la editaba, así que su cambio no se ha guardado. Guarde de nuevo para sustituir el cambio del otro usuario, o cancele para verlo.</translation>
    </message>
</context>
<context>
    <name>RegisterRoles</name>
    <message>
        <source>Your role, %1, may not add or change people.</source>
        <translation>Su rol, %1, no le permite añadir ni modificar personas.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete people.</source>
        <translation>Su rol, %1, no le permite eliminar personas.</translation>
    </message>
    <message>
        <source>Your role, %1, may not issue or return keys.</source>
        <translation>Su rol, %1, no le permite entregar ni devolver llaves.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete key assignments.</source>
        <translation>Su rol, %1, no le permite eliminar asignaciones de llaves.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the key catalogue.</source>
        <translation>Su rol, %1, no le permite modificar el catálogo de llaves.</translation>
    </message>
    <message>
        <source>Your role, %1, may not import people or keys.</source>
        <translation>Su rol, %1, no le permite importar personas ni llaves.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the receipt terms.</source>
        <translation>Su rol, %1, no le permite modificar las condiciones del recibo.</translation>
    </message>
    <message>
        <source>Your role, %1, may not see the history of changes or back up the register.</source>
        <translation>Su rol, %1, no le permite ver el historial de cambios ni hacer copias de seguridad del registro.</translation>
    </message>
    <message>
        <source>people</source>
        <translation>personas</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>llaves</translation>
    </message>
    <message>
        <source>what keys open</source>
        <translation>accesos de las llaves</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>asignaciones de llaves</translation>
    </message>
    <message>
        <source>lost or stolen marks</source>
        <translation>marcas de llave perdida o robada</translation>
    </message>
    <message>
        <source>the receipt terms and other settings</source>
        <translation>las condiciones del recibo y otros ajustes</translation>
    </message>
    <message>
        <source>the register&apos;s counters</source>
        <translation>los contadores del registro</translation>
    </message>
    <message>
        <source>the history of changes</source>
        <translation>el historial de cambios</translation>
    </message>
    <message>
        <source>the register&apos;s version</source>
        <translation>la versión del registro</translation>
    </message>
    <message>
        <source>this part of the register</source>
        <translation>esta parte del registro</translation>
    </message>
    <message>
        <source>owner of the register</source>
        <translation>propietario del registro</translation>
    </message>
    <message>
        <source>key administrator</source>
        <translation>administrador de llaves</translation>
    </message>
    <message>
        <source>key clerk</source>
        <translation>auxiliar de llaves</translation>
    </message>
    <message>
        <source>auditor</source>
        <extracomment>the register&apos;s role</extracomment>
        <translation>auditor</translation>
    </message>
    <message>
        <source>none on this register</source>
        <translation>ninguno en este registro</translation>
    </message>
    <message>
        <source>You have no role on this register. Ask its administrator to give you one (key clerk, key administrator or auditor).</source>
        <translation>No tiene ningún rol en este registro. Pida a su administrador que le asigne uno (auxiliar de llaves, administrador de llaves o auditor).</translation>
    </message>
    <message>
        <source>Your role, %1, may not add %2.</source>
        <extracomment>%1 is the role, %2 what the role may not add to, such as &quot;key assignments&quot;</extracomment>
        <translation>Su rol, %1, no le permite añadir %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete %2.</source>
        <extracomment>%1 is the role, %2 what the role may not delete, such as &quot;key assignments&quot;</extracomment>
        <translation>Su rol, %1, no le permite eliminar %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not read %2.</source>
        <extracomment>%1 is the role, %2 what the role may not read, such as &quot;the history of changes&quot;</extracomment>
        <translation>Su rol, %1, no le permite leer %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change %2.</source>
        <extracomment>%1 is the role, %2 what the role may not change, such as &quot;people&quot;</extracomment>
        <translation>Su rol, %1, no le permite modificar %2.</translation>
    </message>
    <message>
        <source>the days keys are due back</source>
        <translation>las fechas límite de devolución de las llaves</translation>
    </message>
    <message>
        <source>people&apos;s e-mail addresses</source>
        <translation>las direcciones de correo electrónico de las personas</translation>
    </message>
    <message>
        <source>the reminders sent</source>
        <translation>los recordatorios enviados</translation>
    </message>
    <message>
        <source>Your role, %1, may not start key audits.</source>
        <translation>Su rol, %1, no le permite iniciar auditorías de llaves.</translation>
    </message>
    <message>
        <source>Your role, %1, may not record what an audit found.</source>
        <translation>Su rol, %1, no le permite registrar lo que encontró una auditoría.</translation>
    </message>
    <message>
        <source>Your role, %1, may not close key audits.</source>
        <translation>Su rol, %1, no le permite cerrar auditorías de llaves.</translation>
    </message>
    <message>
        <source>key audits</source>
        <translation>auditorías de llaves</translation>
    </message>
    <message>
        <source>what key audits found</source>
        <translation>los resultados de las auditorías de llaves</translation>
    </message>
    <message>
        <source>how many copies of keys were cut</source>
        <translation>cuántas copias de llaves se hicieron</translation>
    </message>
    <message>
        <source>master keys</source>
        <translation>las llaves maestras</translation>
    </message>
    <message>
        <source>the numbers of copies handed out</source>
        <translation>los números de las copias entregadas</translation>
    </message>
</context>
<context>
    <name>RegisterSchema</name>
    <message>
        <source>%1: the row counts differ</source>
        <translation>%1: el número de filas no coincide</translation>
    </message>
    <message>
        <source>%1: row %2 differs</source>
        <translation>%1: la fila %2 es distinta</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>La carpeta &apos;%1&apos; no existe.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; it has not been changed.</source>
        <translation>&apos;%1&apos; ya existe; no se ha modificado.</translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;.</source>
        <translation>No se ha podido crear &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Not a Brasswick register: missing table %1</source>
        <translation>No es un registro de Brasswick: falta la tabla %1</translation>
    </message>
    <message>
        <source>Settings holds %1 rows instead of one.</source>
        <translation>Settings contiene %1 filas en lugar de una.</translation>
    </message>
    <message>
        <source>Counter %1 is %2 but %3 already uses %4.</source>
        <translation>El contador %1 vale %2, pero %3 ya usa %4.</translation>
    </message>
    <message>
        <source>%1 assignment of a person who does not exist: %2</source>
        <translation>Asignaciones de una persona que no existe (%1): %2</translation>
    </message>
    <message>
        <source>%1 assignment of a key that does not exist: %2</source>
        <translation>Asignaciones de una llave que no existe (%1): %2</translation>
    </message>
    <message>
        <source>%1 function of a key that does not exist: %2</source>
        <translation>Accesos de una llave que no existe (%1): %2</translation>
    </message>
    <message>
        <source>%1 key code that is empty, too long or holds a double quote: %2</source>
        <translation>Códigos de llave vacíos, demasiado largos o con comillas dobles (%1): %2</translation>
    </message>
    <message>
        <source>%1 person without a name or with a name over 40 characters: %2</source>
        <translation>Personas sin nombre o con un nombre de más de 40 caracteres (%1): %2</translation>
    </message>
    <message>
        <source>%1 function description over 75 characters: %2</source>
        <translation>Descripciones de acceso de más de 75 caracteres (%1): %2</translation>
    </message>
    <message>
        <source>%1 assignment with a date that is not a date: %2</source>
        <translation>Asignaciones con una fecha que no es una fecha (%1): %2</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>No se encuentra el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A journal left by an interrupted write lies beside the register; it needs recovery by a program that may write to it (open it once with Brasswick).</source>
        <translation>Junto al registro hay un diario que dejó una escritura interrumpida; debe recuperarlo un programa que pueda escribir en él (ábralo una vez con Brasswick).</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <extracomment>%1 is SQLite&apos;s own account of the damage</extracomment>
        <translation>Dañado: %1</translation>
    </message>
</context>
<context>
    <name>RegisterSummary</name>
    <message>
        <source>%1 person</source>
        <translation>%1 persona</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 persona</numerusform>
            <numerusform>%1 personas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 llave</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys</source>
        <translation>
            <numerusform>%1 llave</numerusform>
            <numerusform>%1 llaves</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key out</source>
        <translation>%1 llave sin devolver</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys out</source>
        <translation>
            <numerusform>%1 llave sin devolver</numerusform>
            <numerusform>%1 llaves sin devolver</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemindCommand</name>
    <message>
        <source>--within needs a number of days from 0 to %1.</source>
        <translation>--within necesita un número de días de 0 a %1.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indique el directorio de datos que contiene el registro.</translation>
    </message>
    <message>
        <source>Give --send, --pdf FILE or --dry-run.</source>
        <translation>Indique --send, --pdf FILE o --dry-run.</translation>
    </message>
    <message>
        <source>%1 was reminded today already; --again reminds them once more.</source>
        <translation>%1 ya ha recibido hoy un recordatorio; --again se lo vuelve a enviar.</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: por carta: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: por correo electrónico: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>No hay nadie a quien recordar la devolución de una llave.</translation>
    </message>
    <message>
        <source>no mail server is set: set one with brasswick-admin mail-server DIR HOST --sender ADDRESS.</source>
        <translation>no hay ningún servidor de correo configurado: configure uno con brasswick-admin mail-server DIR HOST --sender ADDRESS.</translation>
    </message>
    <message>
        <source>no password for %1 on %2: put it in ~/.netrc, or run the command at a terminal.</source>
        <translation>no hay contraseña para %1 en %2: póngala en ~/.netrc o ejecute el comando en un terminal.</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: not sent: %3</source>
        <translation>%1 &lt;%2&gt;: no enviado: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: sent: %3</source>
        <translation>%1 &lt;%2&gt;: enviado: %3</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: letter: %2</source>
        <translation>%1: carta: %2</translation>
    </message>
    <message>
        <source>%1: no e-mail address; needs a letter (--pdf): %2</source>
        <translation>%1: sin dirección de correo electrónico; necesita una carta (--pdf): %2</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give 1 to 65535.</source>
        <translation>&apos;%1&apos; no es un puerto: indique de 1 a 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of security: give starttls, tls or none.</source>
        <translation>&apos;%1&apos; no es un tipo de seguridad: indique starttls, tls o none.</translation>
    </message>
    <message>
        <source>No mail server is set.</source>
        <translation>No hay ningún servidor de correo configurado.</translation>
    </message>
    <message>
        <source>%1 port %2 (%3), from %4</source>
        <translation>%1 puerto %2 (%3), remitente %4</translation>
    </message>
    <message>
        <source>, user %1</source>
        <translation>, usuario %1</translation>
    </message>
    <message>
        <source>--sender needs the address reminders are sent from.</source>
        <translation>--sender necesita la dirección desde la que se envían los recordatorios.</translation>
    </message>
    <message>
        <source>  brasswick-admin remind DIR [--within DAYS] [--send] [--pdf FILE] [--dry-run]
                         [--again]
      one reminder per person of every key they hold that is past its due
      date (or, with --within, due back within DAYS days), in the words set
      in the program (Keys &gt; Send Reminders):
      --send         e-mail it to each person with an address, through the
                     mail server set with mail-server; the login&apos;s password
                     comes from ~/.netrc or a prompt
      --pdf FILE     letters, a page or more each, for the people without an
                     address
      --dry-run      list who would be reminded of what, and how; nothing is
                     sent or recorded
      --again        remind also the people reminded today already
      Each reminder sent or printed is recorded in the history. A message the
      server refuses is named on standard error, not recorded, and the
      command exits with 1.
  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]
                         [--security starttls|tls|none] [--user NAME]]
                         [--certificate FILE|none]
      shows, or sets, the mail server reminders are sent through (port 587
      with STARTTLS by default, 465 with tls); no password is kept
      --certificate FILE  trust the server by its own certificate, or its
                     authority&apos;s (PEM), kept in the register for every
                     desk; none: by the system&apos;s authorities again
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin remind DIR [--within DAYS] [--send] [--pdf FILE] [--dry-run]
                         [--again]
      un recordatorio por persona de cada llave que tiene y cuya fecha límite
      ya ha pasado (o, con --within, que debe devolverse en los próximos DAYS
      días), con el texto configurado en el programa
      (Llaves &gt; Enviar recordatorios):
      --send         lo envía por correo electrónico a cada persona con
                     dirección, a través del servidor de correo configurado
                     con mail-server; la contraseña del usuario se toma de
                     ~/.netrc o se pide
      --pdf FILE     cartas, de una página o más cada una, para las personas
                     sin dirección
      --dry-run      muestra a quién se le recordaría qué, y cómo; no se envía
                     ni se registra nada
      --again        recuerda también a las personas que ya han recibido hoy
                     un recordatorio
      Cada recordatorio enviado o impreso queda registrado en el historial.
      Un mensaje que el servidor rechaza se indica en la salida de error
      estándar, no se registra, y el comando termina con el estado de
      salida 1.
  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]
                         [--security starttls|tls|none] [--user NAME]]
                         [--certificate FILE|none]
      muestra, o configura, el servidor de correo por el que se envían los
      recordatorios (puerto 587 con STARTTLS por defecto, 465 con tls); no se
      guarda ninguna contraseña
      --certificate FILE  confía en el servidor por su propio certificado, o
                     el de su autoridad (PEM), guardado en el registro
                     para todos los puestos; none: de nuevo por las
                     autoridades del sistema
</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>, trusted by its own certificate</source>
        <translation>, de confianza por su propio certificado</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Dear {name},

Our records show that you hold these keys, which are due back:

{keys}

Please bring them back to the key office, or tell us if you need them longer.

The key office, {date}</source>
        <translation>Estimado/a {name}:

Según nuestros registros, tiene usted estas llaves, que debe devolver:

{keys}

Le rogamos que las devuelva a la oficina de llaves o que nos avise si las necesita durante más tiempo.

La oficina de llaves, {date}</translation>
    </message>
    <message>
        <source>Keys due back</source>
        <translation>Llaves pendientes de devolución</translation>
    </message>
    <message>
        <source>%1: due back %2, %3 days late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back, %3 days</extracomment>
        <translation>%1: fecha límite de devolución %2, %3 días de retraso</translation>
    </message>
    <message>
        <source>%1: due back %2</source>
        <extracomment>%1 a key and what it opens, %2 the day it is due back</extracomment>
        <translation>%1: fecha límite de devolución %2</translation>
    </message>
    <message>
        <source>Brasswick Reminder of Keys Due Back</source>
        <translation>Recordatorio Brasswick de llaves pendientes de devolución</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>%1: due back %2, 1 day late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back</extracomment>
        <translation>%1: fecha límite de devolución %2, 1 día de retraso</translation>
    </message>
</context>
<context>
    <name>ReportCatalogue</name>
    <message>
        <source>The report catalogue shipped with the program is missing.</source>
        <translation>Falta el catálogo de informes que se instala con el programa.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Entregada</translation>
    </message>
    <message>
        <source>Returned</source>
        <extracomment>The day a key was returned</extracomment>
        <translation>Devuelta</translation>
    </message>
    <message>
        <source>Returned (Yes or No)</source>
        <translation>Devuelta (sí o no)</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Días fuera</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Person Number</source>
        <translation>Número de persona</translation>
    </message>
    <message>
        <source>Assignment Number</source>
        <translation>Número de entrega</translation>
    </message>
    <message>
        <source>Keys the Person Holds Now</source>
        <translation>Llaves que tiene ahora la persona</translation>
    </message>
    <message>
        <source>People Holding the Key Now</source>
        <translation>Personas que tienen ahora la llave</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdida o robada</translation>
    </message>
    <message>
        <source>Held Now (Yes or No)</source>
        <translation>En posesión ahora (sí o no)</translation>
    </message>
    <message>
        <source>Keys Held Now</source>
        <translation>Llaves que tiene ahora</translation>
    </message>
    <message>
        <source>Keys Ever Issued</source>
        <translation>Llaves entregadas en total</translation>
    </message>
    <message>
        <source>Holds Keys Now (Yes or No)</source>
        <translation>Tiene llaves ahora (sí o no)</translation>
    </message>
    <message>
        <source>Last Key Issued</source>
        <translation>Última llave entregada</translation>
    </message>
    <message>
        <source>Function Number</source>
        <extracomment>The number of a thing a key opens</extracomment>
        <translation>Número de acceso</translation>
    </message>
    <message>
        <source>People Holding It Now</source>
        <translation>Personas que la tienen ahora</translation>
    </message>
    <message>
        <source>Times Issued</source>
        <translation>Veces entregada</translation>
    </message>
    <message>
        <source>Out Now (Yes or No)</source>
        <translation>Fuera ahora (sí o no)</translation>
    </message>
    <message>
        <source>Last Issued</source>
        <translation>Última entrega</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--report needs a report number from 1 to 7.</source>
        <translation>--report necesita un número de informe del 1 al 7.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a report number: give 1 to 7.</source>
        <translation>&apos;%1&apos; no es un número de informe: indique del 1 al 7.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID.</source>
        <translation>--person necesita el ID de una persona.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a person&apos;s ID.</source>
        <translation>&apos;%1&apos; no es el ID de una persona.</translation>
    </message>
    <message>
        <source>--key needs a key code.</source>
        <translation>--key necesita un código de llave.</translation>
    </message>
    <message>
        <source>--overdue needs a number of days.</source>
        <translation>--overdue necesita un número de días.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: give 0 to %2.</source>
        <translation>&apos;%1&apos; no es un número de días: indique de 0 a %2.</translation>
    </message>
    <message>
        <source>--format needs file, list or table.</source>
        <translation>--format necesita file, list o table.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: give file, list or table.</source>
        <translation>&apos;%1&apos; no es un formato: indique file, list o table.</translation>
    </message>
    <message>
        <source>-o is given twice.</source>
        <translation>-o se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>--pdf is given twice.</source>
        <translation>--pdf se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indique el directorio de datos que contiene el registro.</translation>
    </message>
    <message>
        <source>--pdf and -o cannot both go to standard output.</source>
        <translation>--pdf y -o no pueden ir los dos a la salida estándar.</translation>
    </message>
    <message>
        <source>The file form has no pages: give --format list or table with --pdf.</source>
        <translation>El formato file no tiene páginas: indique --format list o table con --pdf.</translation>
    </message>
    <message>
        <source>there is no person with the ID %1.</source>
        <translation>no hay ninguna persona con el ID %1.</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>no existe la llave &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>--within needs a number of days.</source>
        <translation>--within necesita un número de días.</translation>
    </message>
    <message>
        <source>--within goes with --due.</source>
        <translation>--within va con --due.</translation>
    </message>
    <message>
        <source>--impact needs a key code.</source>
        <translation>--impact necesita un código de llave.</translation>
    </message>
    <message>
        <source>Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet and --impact CODE.</source>
        <translation>Indique solo una de estas opciones: --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet o --impact CODE.</translation>
    </message>
    <message>
        <source>  brasswick-admin report DIR (--report N | --person ID | --key CODE | --overdue DAYS |
                 --due [--within DAYS] | --lost | --cabinet | --impact CODE)
                 [--format file|list|table] [--dates | --no-dates]
                 [--returned | --no-returned] [-o FILE] [--pdf FILE]
      runs a report on the register in DIR, as the Reports menu does:
      --report N     one of the seven standard reports, 1 to 7
      --person ID    the report on one person (their PeopleID)
      --key CODE     the report on one key
      --overdue DAYS the keys still out that were issued more than DAYS days
                     ago, oldest first (the menu offers 365)
      --due          the keys still out past their due date, the earliest due
                     first; with --within DAYS, also those due back within
                     DAYS days from today
      --lost         the keys lost or stolen, what they open, and who still
                     holds a copy
      --cabinet      the keys whose copies are counted: cut, out, lost or
                     stolen, and in the cabinet
      --impact CODE  what losing the key costs: the locks it opens, itself or
                     as a master, the keys that open them, and who holds those
      --format F     the form for --pdf: table (the default) or list
      --dates, --no-dates        include issue dates (default: include)
      --returned, --no-returned  include returned keys (default: leave out)
      -o FILE        write the file form&apos;s text to FILE, not to standard output
      --pdf FILE     write the report as the preview shows it to a PDF file;
                     standard output then stays empty unless -o is given
      FILE may be - for standard output, a device or a pipe, which are
      written into; a file is replaced only once it is written whole.
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin report DIR (--report N | --person ID | --key CODE | --overdue DAYS |
                 --due [--within DAYS] | --lost | --cabinet | --impact CODE)
                 [--format file|list|table] [--dates | --no-dates]
                 [--returned | --no-returned] [-o FILE] [--pdf FILE]
      ejecuta un informe sobre el registro de DIR, como el menú Informes:
      --report N     uno de los siete informes estándar, del 1 al 7
      --person ID    el informe de una persona (su PeopleID)
      --key CODE     el informe de una llave
      --overdue DAYS las llaves sin devolver que se entregaron hace más de
                     DAYS días, primero las más antiguas (el menú ofrece 365)
      --due          las llaves sin devolver cuya fecha límite ya ha pasado,
                     primero las de fecha límite más antigua; con
                     --within DAYS, también las que deben devolverse en los
                     próximos DAYS días a partir de hoy
      --lost         las llaves perdidas o robadas, lo que abren y quién
                     tiene todavía una copia
      --cabinet      las llaves cuyas copias se cuentan: hechas, entregadas,
                     perdidas o robadas, y en el armario
      --impact CODE  lo que cuesta perder la llave: las cerraduras que abre,
                     ella misma o como maestra, las llaves que las abren, y
                     quién las tiene
      --format F     el formato para --pdf: table (predeterminado) o list
      --dates, --no-dates        incluir fechas de entrega (predeterminado: sí)
      --returned, --no-returned  incluir llaves devueltas (predeterminado: no)
      -o FILE        escribe el texto del formato file en FILE, no en la
                     salida estándar
      --pdf FILE     escribe el informe tal como lo muestra la vista previa
                     en un archivo PDF; entonces la salida estándar queda
                     vacía salvo que se indique -o
      FILE puede ser - para la salida estándar, un dispositivo o una tubería,
      en los que se escribe directamente; un archivo solo se sustituye cuando
      se ha escrito entero.
</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>List the keys that have been out for more than how many days?</source>
        <translation>¿Cuántos días sin devolver deben superar las llaves para aparecer en la lista?</translation>
    </message>
    <message>
        <source>Keys Out Too Long</source>
        <translation>Llaves con retraso</translation>
    </message>
    <message>
        <source>Please enter a whole number of days from 0 to %1, such as %2.</source>
        <translation>Introduzca un número entero de días de 0 a %1, por ejemplo %2.</translation>
    </message>
    <message>
        <source>This key&apos;s record has been deleted by another user of the register, so there is no receipt to print.</source>
        <translation>Otro usuario del registro ha eliminado la ficha de esta llave, así que no hay ningún recibo que imprimir.</translation>
    </message>
</context>
<context>
    <name>ReportDesign</name>
    <message>
        <source>Brasswick Report</source>
        <translation>Informe de Brasswick</translation>
    </message>
</context>
<context>
    <name>ReportSink</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>%1 is a person&apos;s name or a key&apos;s code repeated at the top of a page, where the rows about them go on from the page before</extracomment>
        <translation>%1 (continuación)</translation>
    </message>
</context>
<context>
    <name>SaveToChosenFile</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>El archivo &apos;%1&apos; ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>%1 could not be written to %2: %3</source>
        <extracomment>%1 names what was saved, such as &quot;The report&quot;; %3 is the system&apos;s reason</extracomment>
        <translation>%1 no se ha podido escribir en %2: %3</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
</context>
<context>
    <name>ServerRegister</name>
    <message>
        <source>The register&apos;s roles (key clerk, key administrator, auditor) cannot be made: the server&apos;s user %1 may not create roles. The register&apos;s owner needs that right (ALTER ROLE ... CREATEROLE) to create the register, or to open it once with this version of Brasswick.</source>
        <translation>No se pueden crear los roles del registro (auxiliar de llaves, administrador de llaves, auditor): el usuario del servidor %1 no puede crear roles. El propietario del registro necesita ese derecho (ALTER ROLE ... CREATEROLE) para crear el registro, o para abrirlo una vez con esta versión de Brasswick.</translation>
    </message>
    <message>
        <source>The register on %1 was made by a newer version of Brasswick (tables version %2); this version reads up to %3.</source>
        <translation>El registro en %1 se creó con una versión más reciente de Brasswick (versión de tablas %2); esta versión lee hasta la %3.</translation>
    </message>
    <message>
        <source>You do not have permission to read &apos;%1&apos;.</source>
        <translation>No tiene permiso para leer &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no server: it needs a line &quot;server=&quot; under [register].</source>
        <translation>&apos;%1&apos; no indica ningún servidor: necesita una línea &quot;server=&quot; bajo [register].</translation>
    </message>
    <message>
        <source>The server&apos;s address must not carry a password: put it in ~/.pgpass or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>La dirección del servidor no debe incluir una contraseña: póngala en ~/.pgpass o PGPASSWORD, o escríbala cuando Brasswick la pida.</translation>
    </message>
    <message>
        <source>The server&apos;s address must be one line that is not empty.</source>
        <translation>La dirección del servidor debe ser una sola línea no vacía.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>No se ha podido escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database %1 is not empty; a register is only created in an empty database, and nothing was changed.</source>
        <translation>La base de datos %1 no está vacía; un registro solo se crea en una base de datos vacía, y no se ha modificado nada.</translation>
    </message>
    <message>
        <source>The register in %1 is on a server already (%2).</source>
        <translation>El registro de %1 ya está en un servidor (%2).</translation>
    </message>
    <message>
        <source>The copy on the server differs from the register file (%1); nothing was changed.</source>
        <translation>La copia del servidor no coincide con el archivo de registro (%1); no se ha modificado nada.</translation>
    </message>
    <message>
        <source>The register is on the server now, but &apos;%1&apos; could not be renamed; remove it by hand so that nobody mistakes it for the register.</source>
        <translation>El registro ya está en el servidor, pero no se ha podido cambiar el nombre de &apos;%1&apos;; elimínelo a mano para que nadie lo confunda con el registro.</translation>
    </message>
    <message>
        <source>A register file has no users of its own: whoever may write the file may do everything. Move the register to a server (brasswick-admin migrate) to give people roles.</source>
        <translation>Un archivo de registro no tiene usuarios propios: quien pueda escribir en el archivo puede hacerlo todo. Traslade el registro a un servidor (brasswick-admin migrate) para asignar roles a las personas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a user&apos;s name on the server: a name has 1 to 63 bytes.</source>
        <translation>&apos;%1&apos; no puede ser un nombre de usuario en el servidor: un nombre tiene de 1 a 63 bytes.</translation>
    </message>
    <message>
        <source>%1 owns the register and may do everything already.</source>
        <translation>%1 es el propietario del registro y ya puede hacerlo todo.</translation>
    </message>
    <message>
        <source>%1 is the name of one of the register&apos;s roles, not of a user.</source>
        <translation>%1 es el nombre de uno de los roles del registro, no de un usuario.</translation>
    </message>
    <message>
        <source>The database %1 holds no Brasswick register: it has no table %2.</source>
        <translation>La base de datos %1 no contiene ningún registro de Brasswick: no tiene la tabla %2.</translation>
    </message>
    <message>
        <source>The register on %1 was made by an earlier version of Brasswick. Its owner, %2, must open it once with this version to bring it up to date; ask them to. Until then it cannot be used from this version.</source>
        <translation>El registro en %1 se creó con una versión anterior de Brasswick. Su propietario, %2, debe abrirlo una vez con esta versión para actualizarlo; pídaselo. Hasta entonces no se puede usar desde esta versión.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password in its server line. A password is never kept in a file that others may read, so it was not used: take it out of the file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>&apos;%1&apos; contiene una contraseña en su línea &quot;server=&quot;. Una contraseña nunca se guarda en un archivo que otros puedan leer, así que no se ha usado: quítela del archivo y póngala en ~/.pgpass (modo 0600) o PGPASSWORD, o escríbala cuando Brasswick la pida.</translation>
    </message>
    <message>
        <source>%1 is one of the server&apos;s own roles, not a user: it cannot be given a role on the register.</source>
        <translation>%1 es uno de los roles propios del servidor, no un usuario: no se le puede asignar un rol en el registro.</translation>
    </message>
    <message>
        <source>%1 is a superuser of the server and may do everything already; it is not given a role on the register.</source>
        <translation>%1 es superusuario del servidor y ya puede hacerlo todo; no se le asigna ningún rol en el registro.</translation>
    </message>
    <message>
        <source>%1 cannot log in to the server: it is a group of users, not a user. Give the role to each of its users instead.</source>
        <translation>%1 no puede iniciar sesión en el servidor: es un grupo de usuarios, no un usuario. Asigne el rol, en su lugar, a cada uno de sus usuarios.</translation>
    </message>
    <message>
        <source>%1 owns a database on the server; the owner of a database is not given a role on the register. Give the role to a login of its own.</source>
        <translation>%1 es propietario de una base de datos en el servidor; al propietario de una base de datos no se le asigna ningún rol en el registro. Asigne el rol a un usuario del servidor aparte, creado para ello.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password.</source>
        <translation>El usuario %1 ya existe en el servidor, y otras bases de datos pueden usarlo: su contraseña se mantiene. Para sustituir la contraseña, indique --reset-password en lugar de --password.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Could not read; the register is locked by another user.</source>
        <translation>No se ha podido leer; otro usuario tiene bloqueado el registro.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>No se ha podido actualizar; otro usuario tiene bloqueado el registro.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Los cambios solicitados no se han realizado porque crearían valores duplicados en el índice o en la clave principal.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged.</source>
        <translation>El registro &apos;%1&apos; está dañado.</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>No se puede actualizar. El registro es de solo lectura.</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Error de disco o de red: %1</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>No se encuentra el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Error en la consulta: %1</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>El registro se ha cerrado.</translation>
    </message>
    <message>
        <source>Only a register file can do this.</source>
        <translation>Esto solo se puede hacer con un archivo de registro.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; holds a change that a program left half-done when it stopped, and this copy may not write to the file to undo it. Open the register once where the file may be written.</source>
        <translation>El registro &apos;%1&apos; contiene un cambio que un programa dejó a medias al detenerse, y esta copia no puede escribir en el archivo para deshacerlo. Abra el registro una vez donde se pueda escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>StandardReports</name>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys and Functions</source>
        <translation>Informe Brasswick de llaves y accesos</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys, Functions and People</source>
        <translation>Informe Brasswick de llaves, accesos y personas</translation>
    </message>
    <message>
        <source>Brasswick Report of People and Keys</source>
        <translation>Informe Brasswick de personas y llaves</translation>
    </message>
    <message>
        <source>Brasswick Report of People, Keys and Functions</source>
        <translation>Informe Brasswick de personas, llaves y accesos</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions and Keys</source>
        <translation>Informe Brasswick de accesos y llaves</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions, Keys and People</source>
        <translation>Informe Brasswick de accesos, llaves y personas</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Página %d</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Entrega: %1</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Devolución: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Functions</source>
        <translation>Accesos de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Owners</source>
        <translation>Titulares de %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Comentarios: %1</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates shown.</source>
        <translation>Se incluyen las llaves devueltas; se muestran las fechas de entrega.</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates not shown.</source>
        <translation>Se incluyen las llaves devueltas; no se muestran las fechas de entrega.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates shown.</source>
        <translation>Se omiten las llaves devueltas; se muestran las fechas de entrega.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates not shown.</source>
        <translation>Se omiten las llaves devueltas; no se muestran las fechas de entrega.</translation>
    </message>
    <message>
        <source>Brasswick Report for %1</source>
        <translation>Informe Brasswick de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Keys:</source>
        <translation>Llaves de %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Comments:</source>
        <translation>Comentarios de %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Functions:</source>
        <translation>Accesos de %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Owners:</source>
        <translation>Titulares de %1:</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <extracomment>the day a key must be back</extracomment>
        <translation>Fecha límite: %1</translation>
    </message>
    <message>
        <source>%1 Opens as a Master Key:</source>
        <translation>%1 abre como llave maestra:</translation>
    </message>
    <message>
        <source>%1  (through %2)</source>
        <extracomment>what a master key opens, and the key it masters that opens it</extracomment>
        <translation>%1  (a través de %2)</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <extracomment>a master key that opens the function through a key it masters</extracomment>
        <translation>%1  (llave maestra)</translation>
    </message>
</context>
<context>
    <name>TagsCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf necesita un nombre de archivo, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>--keys needs key codes, separated by commas.</source>
        <translation>--keys necesita códigos de llave separados por comas.</translation>
    </message>
    <message>
        <source>--barcode needs code128 or qr.</source>
        <translation>--barcode necesita code128 o qr.</translation>
    </message>
    <message>
        <source>--sheet needs one of: %1.</source>
        <translation>--sheet necesita uno de: %1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indique el directorio de datos que contiene el registro.</translation>
    </message>
    <message>
        <source>Give --pdf FILE.</source>
        <translation>Indique --pdf FILE.</translation>
    </message>
    <message>
        <source>  brasswick-admin tags DIR --pdf FILE [--keys CODE,...] [--barcode code128|qr]
                       [--sheet SHEET]
      key tags as a PDF: each key&apos;s code as text and as a barcode (Code 128
      by default), never what it opens; every key in key-code order unless
      --keys names some, on sheets of labels: %1 (the first by default)
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin tags DIR --pdf FILE [--keys CODE,...] [--barcode code128|qr]
                       [--sheet SHEET]
      etiquetas de llaves en PDF: el código de cada llave como texto y como
      código de barras (Code 128 por defecto), nunca lo que abre; todas las
      llaves por código salvo que --keys indique algunas, en hojas de
      etiquetas: %1 (la primera por defecto)
</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>no existe la llave «%1».</translation>
    </message>
    <message>
        <source>the register holds no key.</source>
        <translation>el registro no contiene ninguna llave.</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) written to %1</source>
        <translation>
            <numerusform>%n etiqueta escrita en %1</numerusform>
            <numerusform>%n etiquetas escritas en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalPassword</name>
    <message>
        <source>Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Contraseña para %1: </translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>No se ha aceptado la contraseña. Contraseña para %1: </translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the rest of the file is: the file mixes two encodings. Save it again as UTF-8 and import it again.</source>
        <translation>La línea %1 contiene el byte 0x%2, que no es UTF-8, aunque el resto del archivo sí lo es: el archivo mezcla dos codificaciones. Guárdelo de nuevo como UTF-8 y vuelva a importarlo.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is neither UTF-8 nor Windows-1252: the file is not in an encoding the program can read.</source>
        <translation>La línea %1 contiene el byte 0x%2, que no es ni UTF-8 ni Windows-1252: el archivo no tiene una codificación que el programa pueda leer.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the file says it is UTF-8. Save it again as UTF-8 and import it again.</source>
        <translation>La línea %1 contiene el byte 0x%2, que no es UTF-8, aunque el archivo indica que es UTF-8. Guárdelo de nuevo como UTF-8 y vuelva a importarlo.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes or is mostly control characters. A spreadsheet must be saved as CSV (comma-separated values) to be imported.</source>
        <translation>No es un archivo de texto: contiene bytes NUL o casi todo son caracteres de control. Una hoja de cálculo debe guardarse como CSV (valores separados por comas) para poder importarla.</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>indique la carpeta del registro.</translation>
    </message>
    <message>
        <source>%1 needs a CSV file.</source>
        <translation>%1 necesita un archivo CSV.</translation>
    </message>
    <message>
        <source>--columns needs a list of column numbers, such as 2,1,3.</source>
        <translation>--columns necesita una lista de números de columna, como 2,1,3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood.</source>
        <translation>no se entiende &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>give --people FILE or --keys FILE.</source>
        <translation>indique --people FILE o --keys FILE.</translation>
    </message>
    <message>
        <source>--columns needs %1 column numbers from 1, or 0 for none, such as %2.</source>
        <translation>--columns necesita %1 números de columna contando desde 1, o 0 para ninguna, como %2.</translation>
    </message>
    <message>
        <source>--header goes with --columns; without them the columns are taken from the first row&apos;s names.</source>
        <translation>--header va con --columns; sin ellas, las columnas se toman de los nombres de la primera fila.</translation>
    </message>
    <message>
        <source>--columns names column %1, but the file has only %2 column.</source>
        <translation>--columns indica la columna %1, pero el archivo solo tiene %2 columna.</translation>
    </message>
    <message numerus="yes">
        <source>--columns names column %1, but the file has only %n columns.</source>
        <translation>
            <numerusform>--columns indica la columna %1, pero el archivo solo tiene %n columna.</numerusform>
            <numerusform>--columns indica la columna %1, pero el archivo solo tiene %n columnas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the people to %1</source>
        <translation>Personas escritas en %1</translation>
    </message>
    <message>
        <source>Wrote the keys to %1</source>
        <translation>Llaves escritas en %1</translation>
    </message>
    <message>
        <source>Wrote the assignments to %1</source>
        <translation>Asignaciones escritas en %1</translation>
    </message>
    <message>
        <source>line %1: not imported: %2</source>
        <translation>línea %1: no importada: %2</translation>
    </message>
    <message>
        <source>line %1: skipped, %2: duplicate: %3</source>
        <translation>línea %1: omitida, %2: duplicado: %3</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 se ha indicado dos veces.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and one of --people, --keys or --assignments.</source>
        <translation>indique la carpeta del registro y una de --people, --keys o --assignments.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>the first row of %1 looks like column names (%2), but none of them is a name the import knows. It knows:
%4
Name the file&apos;s column for each field with --columns (such as %3), and add --header to leave out the first row.</source>
        <extracomment>%1 is the file, %2 its first row&apos;s cells; the lines after it list the names known, then %3 is an example such as 2,1,0</extracomment>
        <translation>la primera fila de %1 parece contener nombres de columnas (%2), pero ninguno es un nombre que la importación conozca. Conoce:
%4
Indique la columna del archivo para cada campo con --columns (por ejemplo %3), y añada --header para omitir la primera fila.</translation>
    </message>
    <message>
        <source>--columns needs 3 column numbers from 1, or 0 for none, and a fourth for the e-mail address if the file has one, such as 2,1,0 or 2,1,0,3.</source>
        <translation>--columns necesita 3 números de columna contando desde 1, o 0 para ninguna, y un cuarto para la dirección de correo electrónico si el archivo la tiene, como 2,1,0 o 2,1,0,3.</translation>
    </message>
    <message>
        <source>  brasswick-admin import DIR (--people FILE | --keys FILE) [options]
                                           add people, or keys and what they open,
                                           from a CSV file in one transaction
      --columns LIST the file&apos;s column for each field, counted from 1, 0 for
                     none: first name, last name, comments and, if the file
                     has it, e-mail address (such as 2,1,0 or 2,1,0,3),
                     or key code, opens (such as 1,2); by default the first
                     row&apos;s names choose them
      --header       with --columns: the first row holds names, not data
      --duplicates   also add people whose names are in the register already
  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]
                                           write them as CSV (UTF-8, RFC 4180) to
                                           FILE (- for standard output, a device
                                           or a pipe) or to standard output
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin import DIR (--people FILE | --keys FILE) [opciones]
                                           añade personas, o llaves y lo que
                                           abren, desde un archivo CSV en una
                                           sola transacción
      --columns LIST la columna del archivo para cada campo, contando desde 1,
                     0 para ninguna: nombre, apellidos, comentarios y, si el
                     archivo la tiene, dirección de correo electrónico (como
                     2,1,0 o 2,1,0,3), o código de llave, lo que abre (como
                     1,2); por defecto los eligen los nombres de la primera
                     fila
      --header       con --columns: la primera fila contiene nombres, no datos
      --duplicates   añade también personas cuyos nombres ya están en el
                     registro
  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]
                                           los escribe como CSV (UTF-8, RFC
                                           4180) en FILE (- para la salida
                                           estándar, un dispositivo o una
                                           tubería) o en la salida estándar
</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Archivos CSV (*.csv)|*.csv|Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>The export</source>
        <translation>La exportación</translation>
    </message>
</context>
<context>
    <name>UserCommand</name>
    <message>
        <source>%1 needs the user&apos;s name.</source>
        <extracomment>%1 is the command word add or remove</extracomment>
        <translation>%1 necesita el nombre del usuario.</translation>
    </message>
    <message>
        <source>--role is clerk, admin or auditor; &apos;%1&apos; is none of them.</source>
        <translation>--role es clerk, admin o auditor; &apos;%1&apos; no es ninguno de ellos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>no se entiende &apos;%1&apos; (o se ha indicado dos veces).</translation>
    </message>
    <message>
        <source>add needs --role clerk, admin or auditor.</source>
        <translation>add necesita --role clerk, admin o auditor.</translation>
    </message>
    <message>
        <source>%1&apos;s new login</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>el nuevo usuario %1</translation>
    </message>
    <message>
        <source>%1&apos;s new login, once more</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>el nuevo usuario %1, otra vez</translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>las dos contraseñas no coinciden; no se ha modificado nada.</translation>
    </message>
    <message>
        <source>%1 has the role %2 now.</source>
        <translation>%1 tiene ahora el rol %2.</translation>
    </message>
    <message>
        <source>%1 has no role on this register.</source>
        <translation>%1 no tiene ningún rol en este registro.</translation>
    </message>
    <message>
        <source>%1 has no role on this register now.</source>
        <translation>%1 ya no tiene ningún rol en este registro.</translation>
    </message>
    <message>
        <source>give --password for a new login or --reset-password to replace a login&apos;s password, not both.</source>
        <translation>indique --password para un usuario nuevo o --reset-password para sustituir la contraseña de un usuario existente, no ambos.</translation>
    </message>
    <message>
        <source>no password was typed (a password is asked for on a terminal); nothing was changed.</source>
        <translation>no se ha escrito ninguna contraseña (la contraseña se pide en un terminal); no se ha modificado nada.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password; nothing was changed.</source>
        <translation>El usuario %1 ya existe en el servidor, y otras bases de datos pueden usarlo: su contraseña se mantiene. Para sustituir la contraseña, indique --reset-password en lugar de --password; no se ha modificado nada.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and add, remove, list or repair.</source>
        <translation>indique la carpeta del registro y add, remove, list o repair.</translation>
    </message>
    <message>
        <source>%1 takes nothing more.</source>
        <extracomment>%1 is the command word list or repair</extracomment>
        <translation>%1 no admite nada más.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not add, remove, list or repair.</source>
        <translation>&apos;%1&apos; no es add, remove, list ni repair.</translation>
    </message>
    <message>
        <source>  brasswick-admin user DIR add NAME --role clerk|admin|auditor
                                    [--password | --reset-password]
  brasswick-admin user DIR remove NAME
  brasswick-admin user DIR list
  brasswick-admin user DIR repair
      who may work on a register on a server, which enforces each role:
      clerk (key clerk: people, issuing and returning keys, receipts,
      reports), admin (key administrator: everything) or auditor (reads
      and reports, the history included). add gives NAME the role in place
      of any other and makes the server&apos;s login NAME when there is none;
      --password asks for the new login&apos;s password on the terminal; a
      login that is there already keeps its password (other databases may
      use it) unless --reset-password asks to replace it. The server&apos;s own
      roles, groups, superusers and owners of databases are refused. remove
      takes the roles away and leaves the login. list shows the owner and
      each user, a line each: name, role, role in words. repair makes the
      register&apos;s roles again where the server lacks them (a register
      restored onto another server) and names the users its history shows
      who have no role on it now. A register file has no users.
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin user DIR add NAME --role clerk|admin|auditor
                                    [--password | --reset-password]
  brasswick-admin user DIR remove NAME
  brasswick-admin user DIR list
  brasswick-admin user DIR repair
      quién puede trabajar en un registro en un servidor, que hace cumplir
      cada rol: clerk (auxiliar de llaves: personas, entrega y devolución de
      llaves, recibos, informes), admin (administrador de llaves: todo) o
      auditor (lectura e informes, historial incluido). add da a NAME el rol
      en lugar de cualquier otro y crea el usuario NAME en el servidor si no
      existe; --password pide en el terminal la contraseña del nuevo
      usuario; un usuario que ya existe conserva su contraseña (otras bases
      de datos pueden usarlo) salvo que --reset-password pida sustituirla.
      Se rechazan los roles propios del servidor, los grupos, los
      superusuarios y los propietarios de bases de datos. remove quita los
      roles y conserva el usuario del servidor. list muestra el propietario
      y cada usuario, uno por línea: nombre, rol, rol en palabras. repair
      vuelve a crear los roles del registro que faltan en el servidor (un
      registro restaurado en otro servidor) e indica los usuarios de su
      historial que ya no tienen ningún rol en él. Un archivo de registro
      no tiene usuarios.
</translation>
    </message>
    <message>
        <source>The register&apos;s roles are all there.</source>
        <translation>Los roles del registro están todos presentes.</translation>
    </message>
    <message>
        <source>Made the register&apos;s roles again: %1.</source>
        <translation>Se han vuelto a crear los roles del registro: %1.</translation>
    </message>
    <message>
        <source>These users changed the register and have no role on it now; give each a login and a role (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</source>
        <translation>Estos usuarios modificaron el registro y ya no tienen ningún rol en él; dé a cada uno un usuario en el servidor y un rol (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</translation>
    </message>
</context>
<context>
    <name>admin</name>
    <message>
        <source>Usage:
  brasswick-admin init DIR [--server URI]  create an empty register DIR/brasswick.mdb
  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]
                                           create a demo register
      DIR is created when only it is missing; a report catalogue already in
      DIR is kept. An existing register is never overwritten.
      --server URI  keep the register on a PostgreSQL server instead, in the
                    empty database a libpq connection string or URI names
                    (postgresql://keys.example.org/brasswick); DIR gets a
                    brasswick.conf naming it. Passwords come from ~/.pgpass,
                    PGPASSWORD or a prompt, never from the URI.
  brasswick-admin migrate DIR --server URI move the register file in DIR onto
                                           an empty server database: every row
                                           is copied in one transaction and
                                           compared, DIR gets a brasswick.conf,
                                           and the file is kept beside it as
                                           brasswick-migrated-DATE-TIME.mdb
  brasswick-admin check DIR                check a register&apos;s integrity
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>Uso:
  brasswick-admin init DIR [--server URI]  crea un registro vacío DIR/brasswick.mdb
  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]
                                           crea un registro de demostración
      DIR se crea si es lo único que falta; se conserva un catálogo de
      informes que ya esté en DIR. Nunca se sobrescribe un registro existente.
      --server URI  guarda el registro en un servidor PostgreSQL en lugar de
                    en un archivo, en la base de datos vacía que indique una
                    cadena de conexión libpq o una URI
                    (postgresql://keys.example.org/brasswick); DIR recibe un
                    brasswick.conf que la indica. Las contraseñas se toman de
                    ~/.pgpass, PGPASSWORD o se piden, nunca de la URI.
  brasswick-admin migrate DIR --server URI traslada el archivo de registro de
                                           DIR a una base de datos vacía del
                                           servidor: cada fila se copia en una
                                           sola transacción y se compara, DIR
                                           recibe un brasswick.conf, y el
                                           archivo se conserva al lado como
                                           brasswick-migrated-DATE-TIME.mdb
  brasswick-admin check DIR                comprueba la integridad de un registro
</translation>
    </message>
    <message>
        <source>  brasswick-admin --help                   this text
Every command that opens a register waits while another copy of the program
holds a lock on it, and tries again:
      --wait SECONDS  how long to wait at most (default 60), then give up and
                      say which lock was held
Exit status: 0 on success, 1 when the work failed, 2 for a wrong command line.
</source>
        <extracomment>Command and option names and the words in capitals stay as they are</extracomment>
        <translation>  brasswick-admin --help                   este texto
Todo comando que abre un registro espera mientras otra copia del programa
lo tiene bloqueado, y lo vuelve a intentar:
      --wait SECONDS  tiempo máximo de espera (60 por defecto); después
                      desiste e indica qué bloqueo estaba activo
Estado de salida: 0 si todo va bien, 1 si el trabajo falla, 2 si la línea de
comandos es incorrecta.
</translation>
    </message>
    <message>
        <source>Created a demo register with %1 people and %2 keys: %3</source>
        <translation>Se ha creado un registro de demostración con %1 personas y %2 llaves: %3</translation>
    </message>
    <message>
        <source>Created an empty register: %1</source>
        <translation>Se ha creado un registro vacío: %1</translation>
    </message>
    <message>
        <source>Kept the report catalogue already there: %1</source>
        <translation>Se ha conservado el catálogo de informes que ya existía: %1</translation>
    </message>
    <message>
        <source>Moved the register onto the server: %1</source>
        <translation>Registro trasladado al servidor: %1</translation>
    </message>
    <message>
        <source>The register file is kept as %1</source>
        <translation>El archivo de registro se conserva como %1</translation>
    </message>
    <message>
        <source>The register is sound: %1</source>
        <translation>El registro está en buen estado: %1</translation>
    </message>
</context>
<context>
    <name>bw::AboutBox</name>
    <message>
        <source>About The Brasswick Program</source>
        <translation>Acerca del programa Brasswick</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>El programa Brasswick</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Key control for organisations:</source>
        <extracomment>A line of its own; the next line ends the sentence</extracomment>
        <translation>Control de llaves para organizaciones:</translation>
    </message>
    <message>
        <source>the keys, what they open, and who holds them.</source>
        <extracomment>Ends the sentence begun by &quot;Key control for organisations:&quot; on the line above</extracomment>
        <translation>las llaves, lo que abren y quién las tiene.</translation>
    </message>
    <message>
        <source>Made for Linux desktops with Qt and SQLite.</source>
        <translation>Hecho para escritorios Linux con Qt y SQLite.</translation>
    </message>
    <message>
        <source>Several desks may share one register.</source>
        <translation>Varios puestos pueden compartir un mismo registro.</translation>
    </message>
    <message>
        <source>For help, press F1 in any window.</source>
        <translation>Para obtener ayuda, pulse F1 en cualquier ventana.</translation>
    </message>
    <message>
        <source>The program&apos;s web page, %1</source>
        <translation>Página web del programa: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>bw::AddFunctionDialog</name>
    <message>
        <source>Add a Function</source>
        <translation>Añadir un acceso</translation>
    </message>
    <message>
        <source>Enter the Function Description to be Added</source>
        <translation>Introduzca la descripción del acceso que desea añadir</translation>
    </message>
    <message>
        <source>The function description cannot exceed 75 characters in length.  Add a separate function to store more information.</source>
        <translation>La descripción del acceso no puede tener más de 75 caracteres. Añada otro acceso para guardar más información.</translation>
    </message>
    <message>
        <source>Function Description Too Long</source>
        <translation>Descripción del acceso demasiado larga</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so the function was not added.</source>
        <translation>Otro usuario ha eliminado la llave %1, así que no se ha añadido el acceso.</translation>
    </message>
</context>
<context>
    <name>bw::AssignmentDialog</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>window title: what the dialog does - whose keys</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Selected Key&apos;s Functions</source>
        <translation>Accesos de la llave seleccionada</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print &amp;receipt</source>
        <translation>Imprimir &amp;recibo</translation>
    </message>
    <message>
        <source>Missing Date</source>
        <translation>Falta la fecha</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Filtrar llaves</translation>
    </message>
    <message>
        <source>Type part of a key code</source>
        <translation>Escriba parte de un código de llave</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nada seleccionado</translation>
    </message>
</context>
<context>
    <name>bw::BackupDialog</name>
    <message>
        <source>Backup the Brasswick Database</source>
        <translation>Copia de seguridad de la base de datos de Brasswick</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Elegir car&amp;peta...</translation>
    </message>
    <message>
        <source>Keep &amp;dated copies</source>
        <translation>Conservar copias &amp;fechadas</translation>
    </message>
    <message>
        <source>&amp;Newest copies kept</source>
        <translation>Copias &amp;recientes conservadas</translation>
    </message>
    <message>
        <source>Choose the Folder for the Backup</source>
        <translation>Elija la carpeta para la copia de seguridad</translation>
    </message>
    <message>
        <source>Folder (%1)</source>
        <extracomment>%1 is a folder the user chose to back up into</extracomment>
        <translation>Carpeta (%1)</translation>
    </message>
    <message>
        <source>The register was backed up to %1 (%2).</source>
        <extracomment>%1 is the backup&apos;s file, %2 its size</extracomment>
        <translation>Se ha hecho una copia de seguridad del registro en %1 (%2).</translation>
    </message>
    <message>
        <source>%1 older copies were removed, to keep the newest %2.</source>
        <translation>Se han eliminado %1 copias antiguas para conservar las %2 más recientes.</translation>
    </message>
    <message>
        <source>Backup could not be Performed.  Make sure a formatted disk is in the selected drive.</source>
        <translation>No se ha podido hacer la copia de seguridad. Compruebe que hay un disco formateado en la unidad seleccionada.</translation>
    </message>
    <message>
        <source>Select the drive or folder to which the database should be copied.</source>
        <translation>Seleccione la unidad o la carpeta a la que se debe copiar la base de datos.</translation>
    </message>
    <message>
        <source>A backup cannot go into the top folder of the system disk. Choose another drive or folder.</source>
        <translation>Una copia de seguridad no puede ir a la carpeta raíz del disco del sistema. Elija otra unidad u otra carpeta.</translation>
    </message>
    <message>
        <source>Choose the drive or folder for the backup.</source>
        <translation>Elija la unidad o la carpeta para la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backing up the register to %1...</source>
        <translation>Haciendo la copia de seguridad del registro en %1...</translation>
    </message>
</context>
<context>
    <name>bw::DateField</name>
    <message>
        <source>You must enter a valid date.</source>
        <translation>Debe introducir una fecha válida.</translation>
    </message>
</context>
<context>
    <name>bw::DatePicker</name>
    <message>
        <source>Select Date</source>
        <translation>Seleccionar fecha</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Step the month</source>
        <translation>Cambiar de mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Step the year</source>
        <translation>Cambiar de año</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
</context>
<context>
    <name>bw::DeleteAssignmentDialog</name>
    <message>
        <source>Delete a Key</source>
        <translation>Quitar una llave</translation>
    </message>
    <message>
        <source>Select Key to Delete</source>
        <translation>Seleccione la llave que desea quitar</translation>
    </message>
    <message>
        <source>&amp;Add to Comments</source>
        <translation>Añadir a los co&amp;mentarios</translation>
    </message>
    <message>
        <source>You must click on the key to be deleted so that it appears highlighted.</source>
        <translation>Debe hacer clic en la llave que desea quitar para que quede resaltada.</translation>
    </message>
    <message>
        <source>The key %1 is no longer assigned to this person: another user has deleted the assignment.</source>
        <translation>La llave %1 ya no está asignada a esta persona: otro usuario ha eliminado la asignación.</translation>
    </message>
</context>
<context>
    <name>bw::DueDateDialog</name>
    <message>
        <source>Change Due Date</source>
        <translation>Cambiar fecha límite</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Llaves que tiene la persona</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Fecha límite de devolución</translation>
    </message>
    <message>
        <source>%1  (due %2)</source>
        <extracomment>a key code and the day it is due back</extracomment>
        <translation>%1  (fecha límite %2)</translation>
    </message>
    <message>
        <source>You must click on the key whose due date changes so that it appears highlighted.</source>
        <translation>Debe hacer clic en la llave cuya fecha límite cambia para que quede resaltada.</translation>
    </message>
    <message>
        <source>The key has been returned or deleted by another user meanwhile.</source>
        <translation>Mientras tanto, otro usuario ha devuelto o eliminado la llave.</translation>
    </message>
</context>
<context>
    <name>bw::HelpWindow</name>
    <message>
        <source>The help pages of Brasswick could not be found. They belong in the program&apos;s share/brasswick/help folder; reinstalling the program puts them back.</source>
        <translation>No se encuentran las páginas de ayuda de Brasswick. Deben estar en la carpeta share/brasswick/help del programa; si vuelve a instalar el programa, se restaurarán.</translation>
    </message>
    <message>
        <source>The help pages could not be copied to %1.</source>
        <translation>No se han podido copiar las páginas de ayuda en %1.</translation>
    </message>
    <message>
        <source>Brasswick Help</source>
        <translation>Ayuda de Brasswick</translation>
    </message>
    <message>
        <source>The help pages of Brasswick are damaged and cannot be shown (%1). Reinstalling the program puts them back.</source>
        <extracomment>%1 is what the help system says is wrong</extracomment>
        <translation>Las páginas de ayuda de Brasswick están dañadas y no se pueden mostrar (%1). Si vuelve a instalar el programa, se restaurarán.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Contenido, índice y búsqueda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>The help pages are in English only.</source>
        <translation>Las páginas de ayuda solo están en inglés.</translation>
    </message>
</context>
<context>
    <name>bw::HistoryPeriodDialog</name>
    <message>
        <source>History of Changes</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The first day of the period</extracomment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The last day of the period</extracomment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a date. Type a date such as %3, or leave the box empty.</source>
        <extracomment>%1 is the text typed, %2 the name of the box (From or To)</extracomment>
        <translation>&apos;%1&apos; en %2 no es una fecha. Escriba una fecha como %3 o deje el campo vacío.</translation>
    </message>
    <message>
        <source>The From day is after the To day. Please swap them.</source>
        <translation>El día Desde es posterior al día Hasta. Intercámbielos, por favor.</translation>
    </message>
    <message>
        <source>the first</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: from the first change on</extracomment>
        <translation>el primero</translation>
    </message>
    <message>
        <source>the last</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: up to the last change</extracomment>
        <translation>el último</translation>
    </message>
    <message>
        <source>Changes from %1 to %2</source>
        <extracomment>%1 is a date or &quot;the first&quot;, %2 a date or &quot;the last&quot;</extracomment>
        <translation>Cambios desde %1 hasta %2</translation>
    </message>
</context>
<context>
    <name>bw::HistoryWindow</name>
    <message>
        <source>History - %1</source>
        <extracomment>%1 is a person&apos;s name or &quot;key&quot; and a key code</extracomment>
        <translation>Historial - %1</translation>
    </message>
    <message>
        <source>&amp;Changes, Newest First</source>
        <translation>&amp;Cambios, los más recientes primero</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made from</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Afecta a</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>No change is recorded.</source>
        <translation>No consta ningún cambio.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>bw::ImportDialog</name>
    <message>
        <source>semicolons</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabuladores</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>comas</translation>
    </message>
    <message>
        <source>First Na&amp;me from</source>
        <translation>&amp;Nombre en</translation>
    </message>
    <message>
        <source>&amp;Last Name from</source>
        <translation>&amp;Apellidos en</translation>
    </message>
    <message>
        <source>&amp;Comments from</source>
        <translation>C&amp;omentarios en</translation>
    </message>
    <message>
        <source>&amp;Key Code from</source>
        <translation>Código de &amp;llave en</translation>
    </message>
    <message>
        <source>&amp;Opens from</source>
        <translation>Lo que a&amp;bre en</translation>
    </message>
    <message>
        <source>%1
%2, fields separated by %3</source>
        <translation>%1
%2, campos separados por %3</translation>
    </message>
    <message>
        <source>&amp;Start of the File</source>
        <translation>Inicio del a&amp;rchivo</translation>
    </message>
    <message>
        <source>The &amp;first row holds column names</source>
        <translation>La &amp;primera fila contiene nombres de columna</translation>
    </message>
    <message>
        <source>&amp;Rows (checked rows are imported)</source>
        <translation>&amp;Filas (se importan las marcadas)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Column %1 (such as %2)</source>
        <translation>Columna %1 (como %2)</translation>
    </message>
    <message>
        <source>Checking the rows: %1 of %2...</source>
        <translation>Comprobando las filas: %1 de %2...</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 bad.</source>
        <translation>%1 nuevas, %2 duplicadas, %3 erróneas.</translation>
    </message>
    <message>
        <source>No row is checked, so there is nothing to import.</source>
        <translation>No hay ninguna fila marcada, así que no hay nada que importar.</translation>
    </message>
    <message>
        <source>The first row of the file looks like column names (%1), but Brasswick does not know them.

Is the first row column names? Yes leaves it out, and you choose the column for each field below.</source>
        <translation>La primera fila del archivo parece contener nombres de columnas (%1), pero Brasswick no los conoce.

¿Contiene la primera fila nombres de columnas? Sí la omite, y usted elige abajo la columna de cada campo.</translation>
    </message>
    <message>
        <source>Importing the rows checked...</source>
        <translation>Importando las filas marcadas...</translation>
    </message>
    <message>
        <source>&amp;E-mail Address from</source>
        <translation>Correo &amp;electrónico en</translation>
    </message>
</context>
<context>
    <name>bw::IssueKeyDialog</name>
    <message>
        <source>Issue a Key</source>
        <translation>Entregar una llave</translation>
    </message>
    <message>
        <source>Select Key to Issue</source>
        <translation>Seleccione la llave que desea entregar</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>You need to click on the key to be issued so that it appears highlighted.</source>
        <translation>Debe hacer clic en la llave que desea entregar para que quede resaltada.</translation>
    </message>
    <message>
        <source>This person has been deleted by another user, so the key was not issued.</source>
        <translation>Otro usuario ha eliminado a esta persona, así que no se ha entregado la llave.</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so it was not issued.</source>
        <translation>Otro usuario ha eliminado la llave %1, así que no se ha entregado.</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Fecha límite de devolución</translation>
    </message>
    <message>
        <source>The key cannot be due back before the day it is issued.</source>
        <translation>La fecha límite de devolución no puede ser anterior al día de la entrega.</translation>
    </message>
    <message>
        <source>The register counts no copy of %1 in the cabinet: %2 cut, %3 out. One may have been handed back without being recorded.

Issue it anyway?</source>
        <translation>Según el registro no queda ninguna copia de %1 en el armario: %2 hechas, %3 entregadas. Puede que alguien devolviera una sin que se registrara.

¿Entregarla de todos modos?</translation>
    </message>
    <message>
        <source>No Copy in the Cabinet</source>
        <translation>Ninguna copia en el armario</translation>
    </message>
    <message>
        <source>Cop&amp;y No.</source>
        <extracomment>the number stamped on this copy of the key; may be left empty</extracomment>
        <translation>&amp;Número de copia</translation>
    </message>
    <message>
        <source>Copy No. %1 of %2 is out already: check the number stamped on the key.</source>
        <translation>La copia n.º %1 de %2 ya está entregada: compruebe el número grabado en la llave.</translation>
    </message>
</context>
<context>
    <name>bw::KeyAuditWindow</name>
    <message>
        <source>back since %1</source>
        <extracomment>%1 is the day a key came back while the audit was under way</extracomment>
        <translation>devuelta el %1</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Key Code</source>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Key Audit</source>
        <translation>Auditoría de llaves</translation>
    </message>
    <message>
        <source>&amp;Audit</source>
        <translation>&amp;Auditoría</translation>
    </message>
    <message>
        <source>S&amp;tart New Audit...</source>
        <translation>&amp;Iniciar nueva auditoría...</translation>
    </message>
    <message>
        <source>&amp;Keys Out When It Started</source>
        <translation>&amp;Llaves sin devolver al iniciarse</translation>
    </message>
    <message>
        <source>&amp;Seen</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>&amp;Not Seen</source>
        <translation>&amp;No vista</translation>
    </message>
    <message>
        <source>Reported &amp;Lost</source>
        <translation>Declarada &amp;perdida</translation>
    </message>
    <message>
        <source>Count in the Ca&amp;binet...</source>
        <translation>Contar en el ar&amp;mario...</translation>
    </message>
    <message>
        <source>Confirmation S&amp;heets</source>
        <translation>&amp;Hojas de confirmación</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>Cl&amp;ose Audit...</source>
        <translation>Cerra&amp;r auditoría...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1  %2, started %3, closed %4</source>
        <translation>%1  %2, iniciada el %3, cerrada el %4</translation>
    </message>
    <message>
        <source>%1  %2, started %3</source>
        <translation>%1  %2, iniciada el %3</translation>
    </message>
    <message>
        <source>No audit yet: start one to check every key out.</source>
        <translation>Aún no hay ninguna auditoría: inicie una para comprobar todas las llaves sin devolver.</translation>
    </message>
    <message>
        <source>What is the audit called? It covers every key out now.</source>
        <translation>¿Cómo se llama la auditoría? Abarca todas las llaves sin devolver en este momento.</translation>
    </message>
    <message>
        <source>Audit of %1</source>
        <translation>Auditoría del %1</translation>
    </message>
    <message>
        <source>Click the keys whose finding you record so that they appear highlighted.</source>
        <translation>Haga clic en las llaves cuyo resultado registra para que queden resaltadas.</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Which key code was counted in the cabinet?</source>
        <translation>¿Qué código de llave se ha contado en el armario?</translation>
    </message>
    <message>
        <source>How many copies of %1 are in the cabinet?</source>
        <translation>¿Cuántas copias de %1 hay en el armario?</translation>
    </message>
    <message>
        <source>Please enter a whole number of copies, 0 or more.</source>
        <translation>Introduzca un número entero de copias, 0 o más.</translation>
    </message>
    <message>
        <source>There is no key %1 in the register.</source>
        <translation>No hay ninguna llave %1 en el registro.</translation>
    </message>
    <message>
        <source>Close the audit %1? What it found can no longer be changed.</source>
        <translation>¿Cerrar la auditoría %1? Lo que encontró ya no se podrá modificar.</translation>
    </message>
</context>
<context>
    <name>bw::KeyByFunctionWindow</name>
    <message>
        <source>Find Key by Function</source>
        <translation>Buscar llave por acceso</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accesos</translation>
    </message>
    <message>
        <source>Keys for Selected Function</source>
        <translation>Llaves del acceso seleccionado</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>There are no key functions defined in the database yet.</source>
        <translation>Todavía no hay accesos de llaves definidos en la base de datos.</translation>
    </message>
    <message>
        <source>No Functions Found</source>
        <translation>No se han encontrado accesos</translation>
    </message>
    <message>
        <source>Enter the function to search for:</source>
        <translation>Introduzca el acceso que desea buscar:</translation>
    </message>
    <message>
        <source>No matching function found</source>
        <translation>No se ha encontrado ningún acceso que coincida</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <translation>%1  (llave maestra)</translation>
    </message>
</context>
<context>
    <name>bw::KeyListModel</name>
    <message>
        <source>Key Code</source>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>Copies of the key issued and not returned</extracomment>
        <translation>Entregadas</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <translation>En el armario</translation>
    </message>
</context>
<context>
    <name>bw::KeyListPanel</name>
    <message>
        <source>Filter by code or what a key opens</source>
        <translation>Filtrar por código o por lo que abre</translation>
    </message>
    <message>
        <source>Filter keys</source>
        <translation>Filtrar llaves</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Llaves</translation>
    </message>
</context>
<context>
    <name>bw::KeyTagsDialog</name>
    <message>
        <source>Key Tags</source>
        <translation>Etiquetas de llaves</translation>
    </message>
    <message>
        <source>&amp;Keys to Tag</source>
        <translation>&amp;Llaves para etiquetar</translation>
    </message>
    <message>
        <source>Type or scan part of a key code</source>
        <translation>Escriba o escanee parte de un código de llave</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Filtrar llaves</translation>
    </message>
    <message>
        <source>Tick &amp;All Shown</source>
        <translation>Marcar &amp;todas las mostradas</translation>
    </message>
    <message>
        <source>&amp;Untick All</source>
        <translation>&amp;Desmarcar todas</translation>
    </message>
    <message>
        <source>&amp;Barcode</source>
        <translation>Código de &amp;barras</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Label &amp;Sheet</source>
        <translation>&amp;Hoja de etiquetas</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Guardar como &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n hoja</numerusform>
            <numerusform>%n hojas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick the keys to make tags for.</source>
        <translation>Marque las llaves para las que quiere etiquetas.</translation>
    </message>
    <message>
        <source>Save Key Tags as PDF</source>
        <translation>Guardar etiquetas de llaves como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Drawing the tags...</source>
        <translation>Dibujando las etiquetas...</translation>
    </message>
    <message>
        <source>The tags could not be saved: %1</source>
        <translation>No se pudieron guardar las etiquetas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) saved to %1</source>
        <translation>
            <numerusform>%n etiqueta guardada en %1</numerusform>
            <numerusform>%n etiquetas guardadas en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::LimitedLineEdit</name>
    <message>
        <source>Tabs, line breaks and other control characters cannot be part of this box&apos;s text, so they have been replaced by blanks.</source>
        <translation>Los tabuladores, saltos de línea y otros caracteres de control no pueden formar parte del texto de este campo, así que se han sustituido por espacios.</translation>
    </message>
</context>
<context>
    <name>bw::LostKeyDialog</name>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Llave perdida o robada</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Llaves que tiene la persona</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdida o robada</translation>
    </message>
    <message>
        <source>&amp;Lost</source>
        <translation>&amp;Perdida</translation>
    </message>
    <message>
        <source>&amp;Stolen</source>
        <translation>&amp;Robada</translation>
    </message>
    <message>
        <source>&amp;Missing Since</source>
        <translation>&amp;Desaparecida desde</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Nota</translation>
    </message>
    <message>
        <source>You must click on the key that was lost or stolen so that it appears highlighted.</source>
        <translation>Debe hacer clic en la llave perdida o robada para que quede resaltada.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key went missing. Nothing has been recorded.</source>
        <translation>Debe introducir la fecha en que desapareció la llave. No se ha registrado nada.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned, marked or deleted by another user.</source>
        <translation>Otro usuario ya ha devuelto, marcado o eliminado la llave %1.</translation>
    </message>
    <message>
        <source>Then show the Lost Key &amp;Impact</source>
        <translation>&amp;Mostrar después el impacto de la pérdida</translation>
    </message>
</context>
<context>
    <name>bw::MainWindow</name>
    <message>
        <source>Brasswick</source>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>Close Maintain Keys before importing keys.</source>
        <translation>Cierre Gestión de llaves antes de importar llaves.</translation>
    </message>
    <message>
        <source>Brasswick - %1</source>
        <translation>Brasswick - %1</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>Close the Maintain Keys window before opening another register.</source>
        <translation>Cierre la ventana Gestión de llaves antes de abrir otro registro.</translation>
    </message>
    <message>
        <source>Close the Custom Report window before opening another register.</source>
        <translation>Cierre la ventana Informe personalizado antes de abrir otro registro.</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>what the History window is about, e.g. &quot;key A1&quot;</extracomment>
        <translation>llave %1</translation>
    </message>
    <message>
        <source>There is no person on display whose history could be shown.</source>
        <translation>No se muestra ninguna persona cuyo historial se pueda ver.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Issue Key</source>
        <translation>Entregar llave</translation>
    </message>
    <message>
        <source>Return Key</source>
        <translation>Devolver llave</translation>
    </message>
    <message>
        <source>Return All</source>
        <translation>Devolver todas</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
</context>
<context>
    <name>bw::MaintainKeysWindow</name>
    <message>
        <source>Maintain Keys</source>
        <translation>Gestión de llaves</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>The Key Code cannot exceed 10 characters.  Add a function to store more key information.</source>
        <translation>El código de llave no puede tener más de 10 caracteres. Añada un acceso para guardar más información de la llave.</translation>
    </message>
    <message>
        <source>Key Code Too Long</source>
        <translation>Código de llave demasiado largo</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accesos</translation>
    </message>
    <message>
        <source>Held Now &amp;By</source>
        <translation>Titu&amp;lares actuales</translation>
    </message>
    <message>
        <source>Add a Func&amp;tion</source>
        <translation>Añad&amp;ir un acceso</translation>
    </message>
    <message>
        <source>D&amp;elete a Function</source>
        <translation>Eliminar un acc&amp;eso</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>An&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Últi&amp;mo</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>Añadir &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Elimina&amp;r</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1  (issued %2; marked lost or stolen)</source>
        <extracomment>a holder of the key: name, and the day the key was issued</extracomment>
        <translation>%1  (entregada el %2; marcada como perdida o robada)</translation>
    </message>
    <message>
        <source>%1  (issued %2)</source>
        <translation>%1  (entregada el %2)</translation>
    </message>
    <message>
        <source>%1  (no issue date; marked lost or stolen)</source>
        <translation>%1  (sin fecha de entrega; marcada como perdida o robada)</translation>
    </message>
    <message>
        <source>%1  (no issue date)</source>
        <translation>%1  (sin fecha de entrega)</translation>
    </message>
    <message>
        <source>No one holds this key now.</source>
        <translation>Ahora nadie tiene esta llave.</translation>
    </message>
    <message>
        <source>No Keys have been entered to find.</source>
        <translation>No se ha introducido ninguna llave que buscar.</translation>
    </message>
    <message>
        <source>No Keys Entered</source>
        <translation>No hay llaves</translation>
    </message>
    <message>
        <source>Enter the key code to find:</source>
        <translation>Introduzca el código de llave que busca:</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Buscar llave</translation>
    </message>
    <message>
        <source>That key was not found.</source>
        <translation>No se ha encontrado esa llave.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Cannot create a key without a Key Code</source>
        <translation>No se puede crear una llave sin código de llave</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>That Key already exists in the program&apos;s database.  It cannot be added.</source>
        <translation>Esa llave ya existe en la base de datos del programa. No se puede añadir.</translation>
    </message>
    <message>
        <source>Duplicate Key</source>
        <translation>Llave duplicada</translation>
    </message>
    <message>
        <source>There are People who have been assigned this key.  It Cannot be deleted.</source>
        <translation>Hay personas a las que se ha asignado esta llave. No se puede eliminar.</translation>
    </message>
    <message>
        <source>Cannot Delete Assigned Key</source>
        <translation>No se puede eliminar una llave asignada</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this key?</source>
        <translation>¿Seguro que desea eliminar esta llave?</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Eliminar llave</translation>
    </message>
    <message>
        <source>You must click with the mouse to select a function to delete.</source>
        <translation>Debe hacer clic con el ratón para seleccionar el acceso que desea eliminar.</translation>
    </message>
    <message>
        <source>Must Select Function</source>
        <translation>Seleccione un acceso</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected key function description?</source>
        <translation>¿Seguro que desea eliminar la descripción del acceso seleccionado?</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>Eliminar acceso</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user of the register.</source>
        <translation>Otro usuario del registro ha eliminado la llave %1.</translation>
    </message>
    <message>
        <source>Copie&amp;s Cut</source>
        <translation>C&amp;opias hechas</translation>
    </message>
    <message>
        <source>not counted</source>
        <extracomment>shown in the empty box of a key whose copies are not counted</extracomment>
        <translation>sin contar</translation>
    </message>
    <message>
        <source>%1 out: %2 more than were cut</source>
        <extracomment>%1 copies of the key out, %2 more than the register counts as cut</extracomment>
        <translation>%1 entregadas: %2 más de las hechas</translation>
    </message>
    <message>
        <source>%1 out (%2 of them lost or stolen), %3 in the cabinet</source>
        <translation>%1 entregadas (%2 de ellas perdidas o robadas), %3 en el armario</translation>
    </message>
    <message>
        <source>%1 out, %2 in the cabinet</source>
        <translation>%1 entregadas, %2 en el armario</translation>
    </message>
    <message>
        <source>Give the number of copies of %1 that were cut, from 0 to %2, or leave the box empty when they are not counted.</source>
        <translation>Indique cuántas copias de %1 se hicieron, de 0 a %2, o deje el campo vacío si no se cuentan.</translation>
    </message>
    <message>
        <source>Copies Cut</source>
        <translation>Copias hechas</translation>
    </message>
    <message>
        <source>Another user has deleted this key.</source>
        <translation>Otro usuario ha eliminado esta llave.</translation>
    </message>
    <message>
        <source>Add a Ke&amp;y...</source>
        <translation>Añadir &amp;una llave...</translation>
    </message>
    <message>
        <source>Remo&amp;ve a Key</source>
        <translation>&amp;Quitar una llave</translation>
    </message>
    <message>
        <source>Opens Everything That These Open</source>
        <translation>Abre todo lo que abren estas</translation>
    </message>
    <message>
        <source>Enter the code of a key: %1 will open everything that key opens.</source>
        <translation>Escriba el código de una llave: %1 abrirá todo lo que abre esa llave.</translation>
    </message>
    <message>
        <source>There is no key %1.</source>
        <translation>No existe la llave %1.</translation>
    </message>
    <message>
        <source>%1 is the key on display: give another key it opens everything of.</source>
        <translation>%1 es la llave que se muestra: indique otra llave de la que abrirá todo.</translation>
    </message>
    <message>
        <source>%1 already opens everything %2 opens, so %2 cannot also open everything %1 opens: the keys would master each other in a loop.</source>
        <translation>%1 ya abre todo lo que abre %2, así que %2 no puede abrir también todo lo que abre %1: las llaves se dominarían unas a otras en círculo.</translation>
    </message>
    <message>
        <source>Click the key to remove from the list so that it appears highlighted.</source>
        <translation>Haga clic en la llave que quiere quitar de la lista para que aparezca resaltada.</translation>
    </message>
    <message>
        <source>Opens Everythin&amp;g That These Open</source>
        <translation>Abre to&amp;do lo que abren estas</translation>
    </message>
    <message>
        <source>Lost &amp;Key Impact</source>
        <translation>Lla&amp;ve perdida: impacto</translation>
    </message>
</context>
<context>
    <name>bw::NoRegisterDialog</name>
    <message>
        <source>No Register in This Folder</source>
        <translation>No hay ningún registro en esta carpeta</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

What would you like to do?</source>
        <translation>No hay ningún registro de Brasswick en %1.

¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Create a &amp;New, Empty Register Here</source>
        <translation>Crear aquí un registro &amp;nuevo y vacío</translation>
    </message>
    <message>
        <source>Create a &amp;Demo Register Here, to Try the Program</source>
        <translation>Crear aquí un registro de &amp;demostración para probar el programa</translation>
    </message>
    <message>
        <source>&amp;Open a Register in Another Folder...</source>
        <translation>&amp;Abrir un registro en otra carpeta...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

%2

What would you like to do?</source>
        <translation>No hay ningún registro de Brasswick en %1.

%2

¿Qué desea hacer?</translation>
    </message>
</context>
<context>
    <name>bw::OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>A file is written once, for writing only.</source>
        <translation>Un archivo se escribe una sola vez y solo para escritura.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
</context>
<context>
    <name>bw::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Keys out now</source>
        <translation>Llaves sin devolver ahora</translation>
    </message>
    <message>
        <source>Keys overdue</source>
        <translation>Llaves fuera de plazo</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year</source>
        <translation>Llaves perdidas o robadas este año</translation>
    </message>
    <message>
        <source>People holding keys</source>
        <translation>Personas con llaves</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Keys issued and returned in each month</source>
        <translation>Llaves entregadas y devueltas cada mes</translation>
    </message>
    <message>
        <source>Keys out at the end of each month</source>
        <translation>Llaves sin devolver al final de cada mes</translation>
    </message>
    <message>
        <source>The keys most often out</source>
        <translation>Las llaves entregadas con más frecuencia</translation>
    </message>
    <message>
        <source>&amp;Issues and Returns</source>
        <translation>&amp;Entregas y devoluciones</translation>
    </message>
    <message>
        <source>&amp;Keys Out</source>
        <translation>Llaves &amp;sin devolver</translation>
    </message>
    <message>
        <source>&amp;Most Often Out</source>
        <translation>&amp;Más entregadas</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimir gráfico...</translation>
    </message>
    <message>
        <source>Save as P&amp;NG...</source>
        <translation>Guardar como P&amp;NG...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png</source>
        <translation>Imágenes PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>As of %1. A key is out while it is issued, not returned and not marked lost or stolen.</source>
        <translation>A fecha de %1. Una llave cuenta como sin devolver mientras está entregada, no se ha devuelto y no está marcada como perdida o robada.</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Entregadas</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devueltas</translation>
    </message>
    <message>
        <source>Keys out</source>
        <translation>Llaves sin devolver</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the twelve months, with their years</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Keys Issued and Returned, %1</source>
        <translation>Llaves entregadas y devueltas, %1</translation>
    </message>
    <message>
        <source>Keys Out at Each Month&apos;s End, %1</source>
        <translation>Llaves sin devolver a fin de mes, %1</translation>
    </message>
    <message>
        <source>No key was issued in the last 12 months</source>
        <translation>No se ha entregado ninguna llave en los últimos 12 meses</translation>
    </message>
    <message numerus="yes">
        <source>The %n Key(s) Most Often Issued, Last 12 Months</source>
        <translation>
            <numerusform>La %n llave entregada con más frecuencia en los últimos 12 meses</numerusform>
            <numerusform>Las %n llaves entregadas con más frecuencia en los últimos 12 meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Times issued</source>
        <translation>Veces entregada</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>El gráfico</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the chart as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo.
¿Desea guardar el gráfico como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Keys Held</source>
        <translation>Llaves en poder</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListView</name>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
</context>
<context>
    <name>bw::PeopleSearchBox</name>
    <message>
        <source>%1  (holds %2; 1 key)</source>
        <extracomment>%1 is a person&apos;s name, %2 the key code searched for</extracomment>
        <translation>%1  (tiene %2; 1 llave)</translation>
    </message>
    <message>
        <source>%1  (holds %2; no keys)</source>
        <translation>%1  (tiene %2; sin llaves)</translation>
    </message>
    <message>
        <source>%1  (holds %2; %3 keys)</source>
        <translation>%1  (tiene %2; %3 llaves)</translation>
    </message>
    <message>
        <source>%1  (1 key)</source>
        <translation>%1  (1 llave)</translation>
    </message>
    <message>
        <source>%1  (no keys)</source>
        <translation>%1  (sin llaves)</translation>
    </message>
    <message>
        <source>%1  (%2 keys)</source>
        <translation>%1  (%2 llaves)</translation>
    </message>
    <message>
        <source>Search people by name or key code (Ctrl+F)</source>
        <translation>Buscar personas por nombre o código de llave (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Buscar personas</translation>
    </message>
    <message>
        <source>People Found</source>
        <translation>Personas encontradas</translation>
    </message>
    <message>
        <source>No one matches.</source>
        <translation>No hay coincidencias.</translation>
    </message>
    <message>
        <source>%1 of %2 people shown; type more to narrow the list.</source>
        <translation>Se muestran %1 de %2 personas; escriba más para acotar la lista.</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 persona</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>%1  – %2</source>
        <extracomment>%1 is a found person&apos;s line, %2 what tells namesakes apart</extracomment>
        <translation>%1  – %2</translation>
    </message>
</context>
<context>
    <name>bw::PersonBrowser</name>
    <message>
        <source>First and Middle Names</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Assigned Keys</source>
        <translation>Llaves asignadas</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Issu&amp;e Key</source>
        <translation>&amp;Entregar llave</translation>
    </message>
    <message>
        <source>Re&amp;turn Key</source>
        <translation>&amp;Devolver llave</translation>
    </message>
    <message>
        <source>Delete Ke&amp;y</source>
        <translation>&amp;Quitar llave</translation>
    </message>
    <message>
        <source>Rep&amp;ort</source>
        <translation>In&amp;forme</translation>
    </message>
    <message>
        <source>Fir&amp;st</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>An&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Últi&amp;mo</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>Añadir &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Elimina&amp;r</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>No register is open, so the list of people cannot be read.</source>
        <translation>No hay ningún registro abierto, así que no se puede leer la lista de personas.</translation>
    </message>
    <message>
        <source>No register is open, so the ID counters cannot be read.</source>
        <translation>No hay ningún registro abierto, así que no se pueden leer los contadores de ID.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key; Due Back the day a key must be back; Copy No. the number of the copy stamped on it</extracomment>
        <translation>Código de llave</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accesos</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>You must enter a first or last name, or click Cancel</source>
        <translation>Debe introducir un nombre o unos apellidos, o hacer clic en Cancelar</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>This person has been deleted by another user of the register.</source>
        <translation>Otro usuario del registro ha eliminado a esta persona.</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Buscar personas</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person first.</source>
        <translation>Primero guarde o cancele los cambios de esta persona.</translation>
    </message>
    <message>
        <source>Enter the last name of the person to find:</source>
        <translation>Introduzca los apellidos de la persona que busca:</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Buscar persona</translation>
    </message>
    <message>
        <source>That last name was not found.</source>
        <translation>No se han encontrado esos apellidos.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>This person has been deleted by another user while you were editing. Click Update to save what you typed as a new person, or Cancel.</source>
        <translation>Otro usuario ha eliminado a esta persona mientras usted la editaba. Haga clic en Actualizar para guardar lo que ha escrito como una persona nueva, o en Cancelar.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this person and all of their key assignments?</source>
        <translation>¿Seguro que desea eliminar a esta persona y todas sus asignaciones de llaves?</translation>
    </message>
    <message>
        <source>Delete Person</source>
        <translation>Eliminar persona</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Imprimir recibo</translation>
    </message>
    <message>
        <source>Click the key in the list of the person&apos;s keys, then ask for its receipt.</source>
        <translation>Haga clic en la llave en la lista de llaves de la persona y después pida su recibo.</translation>
    </message>
    <message>
        <source>Another user has changed this person&apos;s keys meanwhile.</source>
        <translation>Mientras tanto, otro usuario ha modificado las llaves de esta persona.</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person before working on their keys.</source>
        <translation>Guarde o cancele los cambios de esta persona antes de trabajar con sus llaves.</translation>
    </message>
    <message>
        <source>%1 holds no keys.</source>
        <translation>%1 no tiene ninguna llave.</translation>
    </message>
    <message>
        <source>Return All Keys</source>
        <translation>Devolver todas las llaves</translation>
    </message>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Llave perdida o robada</translation>
    </message>
    <message>
        <source>Due Back</source>
        <translation>Fecha límite</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Fuera de plazo</translation>
    </message>
    <message>
        <source>Due back within %1 days</source>
        <translation>Debe devolverse en los próximos %1 días</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <translation>Cambiar fecha límite</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address. Give one such as ann.able@example.org, or leave the box empty.</source>
        <translation>&apos;%1&apos; no es una dirección de correo electrónico. Escriba una como ann.able@example.org o deje el campo vacío.</translation>
    </message>
    <message>
        <source>Copy No.</source>
        <translation>N.º de copia</translation>
    </message>
</context>
<context>
    <name>bw::ReceiptTermsDialog</name>
    <message>
        <source>Receipt Terms</source>
        <translation>Condiciones del recibo</translation>
    </message>
    <message>
        <source>&amp;Terms Printed on Every Key Receipt</source>
        <translation>Con&amp;diciones impresas en cada recibo de llave</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The terms are %1 characters long; a receipt has room for %2. Please shorten them.</source>
        <translation>Las condiciones tienen %1 caracteres; en un recibo caben %2. Acórtelas, por favor.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSession</name>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Could not update locked record.  Do you wish to try again?</source>
        <translation>No se ha podido actualizar la ficha bloqueada. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Locked Record</source>
        <translation>Ficha bloqueada</translation>
    </message>
    <message>
        <source>The Brasswick database is in use by another user and cannot be opened.  The program will now exit.</source>
        <translation>Otro usuario está usando la base de datos de Brasswick y no se puede abrir. El programa se cerrará.</translation>
    </message>
    <message>
        <source>Database File Already In Use</source>
        <translation>Archivo de base de datos en uso</translation>
    </message>
    <message>
        <source>No register is open.</source>
        <translation>No hay ningún registro abierto.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSummaryLabel</name>
    <message>
        <source>No register is open.</source>
        <translation>No hay ningún registro abierto.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSwitcher</name>
    <message>
        <source>A register cannot be created in %1.

%2</source>
        <translation>No se puede crear un registro en %1.

%2</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Abrir registro</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.  Do you wish to create a new, empty register there?</source>
        <translation>No hay ningún registro de Brasswick en %1. ¿Desea crear allí un registro nuevo y vacío?</translation>
    </message>
    <message>
        <source>Choose the Folder for the New Register</source>
        <translation>Elija la carpeta para el nuevo registro</translation>
    </message>
    <message>
        <source>%1 holds a register already.  Use Open Register to work in it.</source>
        <translation>%1 ya contiene un registro. Use Abrir registro para trabajar en él.</translation>
    </message>
</context>
<context>
    <name>bw::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>mail.example.org</source>
        <translation>mail.example.org</translation>
    </message>
    <message>
        <source>STARTTLS</source>
        <translation>STARTTLS</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>None (only on a trusted network)</source>
        <translation>Ninguna (solo en una red de confianza)</translation>
    </message>
    <message>
        <source>not kept; or in ~/.netrc</source>
        <translation>no se guarda; o en ~/.netrc</translation>
    </message>
    <message>
        <source>only keys overdue</source>
        <extracomment>before a number of days in a box</extracomment>
        <translation>solo llaves fuera de plazo</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>&amp;Guardar ajustes</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>&amp;Enviar correos</translation>
    </message>
    <message>
        <source>&amp;Letters...</source>
        <translation>C&amp;artas...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The settings are saved.</source>
        <translation>Los ajustes se han guardado.</translation>
    </message>
    <message>
        <source>Mail Server</source>
        <translation>Servidor de correo</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Securit&amp;y</source>
        <translation>Segurida&amp;d</translation>
    </message>
    <message>
        <source>Sent &amp;From</source>
        <translation>&amp;Remitente</translation>
    </message>
    <message>
        <source>&amp;User Name</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>C&amp;ontraseña</translation>
    </message>
    <message>
        <source>The Office&apos;s Words</source>
        <translation>Texto de la oficina de llaves</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>Asu&amp;nto</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>{name} stands for the person&apos;s name, {keys} for the keys with what they open and when they were due, {date} for today.</source>
        <translation>{name} representa el nombre de la persona, {keys} las llaves con lo que abren y su fecha límite de devolución, {date} la fecha de hoy.</translation>
    </message>
    <message>
        <source>Also Keys Due &amp;Within</source>
        <translation>Tam&amp;bién las que deben devolverse en</translation>
    </message>
    <message>
        <source>Who Is &amp;Reminded</source>
        <translation>&amp;Quién recibe recordatorio</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: por carta: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: por correo electrónico: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>No hay nadie a quien recordar la devolución de una llave.</translation>
    </message>
    <message>
        <source>%1 by e-mail, %2 by letter</source>
        <translation>%1 por correo electrónico, %2 por carta</translation>
    </message>
    <message numerus="yes">
        <source>%n of these people were reminded today already. Remind them again?</source>
        <translation>
            <numerusform>%n de estas personas ya ha recibido hoy un recordatorio. ¿Enviárselo de nuevo?</numerusform>
            <numerusform>%n de estas personas ya han recibido hoy un recordatorio. ¿Enviárselo de nuevo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the mail server the reminders go through first: its name and the address they are sent from.</source>
        <translation>Configure primero el servidor de correo por el que salen los recordatorios: su nombre y la dirección desde la que se envían.</translation>
    </message>
    <message>
        <source>Sending reminders...</source>
        <translation>Enviando recordatorios...</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) sent by e-mail.</source>
        <translation>
            <numerusform>%n recordatorio enviado por correo electrónico.</numerusform>
            <numerusform>%n recordatorios enviados por correo electrónico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be sent, and are not recorded as sent:</source>
        <translation>
            <numerusform>%n no se ha podido enviar y no consta como enviado:</numerusform>
            <numerusform>%n no se han podido enviar y no constan como enviados:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::ReportDesigner</name>
    <message>
        <source>Report Files (*.rpt)|*.rpt</source>
        <translation>Archivos de informe (*.rpt)|*.rpt</translation>
    </message>
    <message>
        <source>(None)</source>
        <extracomment>No sorting by this field</extracomment>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>Custom Report</source>
        <translation>Informe personalizado</translation>
    </message>
    <message>
        <source>Fields, options and sorting</source>
        <translation>Campos, opciones y ordenación</translation>
    </message>
    <message>
        <source>Report &amp;Fields</source>
        <translation>&amp;Campos del informe</translation>
    </message>
    <message>
        <source>Report &amp;Options</source>
        <translation>&amp;Opciones del informe</translation>
    </message>
    <message>
        <source>&amp;Sorting</source>
        <translation>Or&amp;denación</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Generar informe</translation>
    </message>
    <message>
        <source>E&amp;xit Custom Reports</source>
        <translation>&amp;Salir de informes personalizados</translation>
    </message>
    <message>
        <source>&amp;Available Fields</source>
        <translation>Campos dis&amp;ponibles</translation>
    </message>
    <message>
        <source>Fields to Re&amp;port</source>
        <translation>Campos a &amp;incluir</translation>
    </message>
    <message>
        <source>Add the field to the report</source>
        <translation>Añadir el campo al informe</translation>
    </message>
    <message>
        <source>Remove the field from the report</source>
        <translation>Quitar el campo del informe</translation>
    </message>
    <message>
        <source>Move the field up</source>
        <translation>Subir el campo</translation>
    </message>
    <message>
        <source>Move the field down</source>
        <translation>Bajar el campo</translation>
    </message>
    <message>
        <source>Details For </source>
        <extracomment>The settings of the field chosen in the list of fields to report</extracomment>
        <translation>Detalles de </translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <extracomment>The width of the field&apos;s column in the report</extracomment>
        <translation>Anc&amp;ho</translation>
    </message>
    <message>
        <source>&amp;Hide Field</source>
        <translation>Oc&amp;ultar campo</translation>
    </message>
    <message>
        <source>Selection Criteria</source>
        <translation>Criterios de selección</translation>
    </message>
    <message>
        <source>&amp;Starts with:</source>
        <translation>&amp;Empieza por:</translation>
    </message>
    <message>
        <source>&amp;Greater Than</source>
        <translation>&amp;Mayor que</translation>
    </message>
    <message>
        <source>&amp;Less Than</source>
        <translation>Me&amp;nor que</translation>
    </message>
    <message>
        <source>Show &amp;Total</source>
        <translation>Mostrar &amp;total</translation>
    </message>
    <message>
        <source>Start &amp;Date</source>
        <translation>&amp;Fecha inicial</translation>
    </message>
    <message>
        <source>Select Start Date</source>
        <translation>Seleccionar fecha inicial</translation>
    </message>
    <message>
        <source>&amp;End Date</source>
        <translation>Fecha fi&amp;nal</translation>
    </message>
    <message>
        <source>Select End Date</source>
        <translation>Seleccionar fecha final</translation>
    </message>
    <message>
        <source>T&amp;rue</source>
        <extracomment>Only the rows where this yes/no field is yes</extracomment>
        <translation>&amp;Verdadero</translation>
    </message>
    <message>
        <source>Fa&amp;lse</source>
        <extracomment>Only the rows where this yes/no field is no</extracomment>
        <translation>Fa&amp;lso</translation>
    </message>
    <message>
        <source>Start T&amp;ime</source>
        <translation>Ho&amp;ra inicial</translation>
    </message>
    <message>
        <source>E&amp;nd Time</source>
        <translation>Hora fina&amp;l</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>&amp;Título del informe</translation>
    </message>
    <message>
        <source>Report To</source>
        <translation>Destino del informe</translation>
    </message>
    <message>
        <source>Scree&amp;n/Printer</source>
        <translation>&amp;Pantalla/impresora</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>Archivo de te&amp;xto</translation>
    </message>
    <message>
        <source>&amp;Web Table (html)</source>
        <translation>Tabla &amp;web (html)</translation>
    </message>
    <message>
        <source>Report Orientation</source>
        <translation>Orientación del informe</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Report Formatting</source>
        <translation>Formato del informe</translation>
    </message>
    <message>
        <source>Width in &amp;Inches</source>
        <translation>Ancho en p&amp;ulgadas</translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation>Centí&amp;metros</translation>
    </message>
    <message>
        <source>Page N&amp;umber</source>
        <translation>&amp;Número de página</translation>
    </message>
    <message>
        <source>Show &amp;Date in Header</source>
        <translation>Mostrar &amp;fecha en el encabezado</translation>
    </message>
    <message>
        <source>P&amp;rimary Sort</source>
        <translation>Orden &amp;principal</translation>
    </message>
    <message>
        <source>S&amp;econdary Sort</source>
        <translation>Orden s&amp;ecundario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>The report catalogue %1 cannot be read, so custom reports cannot be designed: %2</source>
        <translation>No se puede leer el catálogo de informes %1, así que no se pueden diseñar informes personalizados: %2</translation>
    </message>
    <message>
        <source>The report catalogue %1 holds no columns for reports of the kind &quot;%2&quot;, so they cannot be designed.</source>
        <translation>El catálogo de informes %1 no contiene columnas para informes del tipo &quot;%2&quot;, así que no se pueden diseñar.</translation>
    </message>
    <message>
        <source>At Bottom</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>Al pie</translation>
    </message>
    <message>
        <source>In Header</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>En el encabezado</translation>
    </message>
    <message>
        <source>No Page Numbers</source>
        <translation>Sin números de página</translation>
    </message>
    <message>
        <source>You must select a field from the list of available fields to add to the report.</source>
        <translation>Debe seleccionar un campo de la lista de campos disponibles para añadirlo al informe.</translation>
    </message>
    <message>
        <source>You must select a field to remove from the report.</source>
        <translation>Debe seleccionar un campo para quitarlo del informe.</translation>
    </message>
    <message>
        <source>You must select the field to move up in the list</source>
        <translation>Debe seleccionar el campo que desea subir en la lista</translation>
    </message>
    <message>
        <source>You must select the field to move down in the list</source>
        <translation>Debe seleccionar el campo que desea bajar en la lista</translation>
    </message>
    <message>
        <source>You must enter a valid number for the column width</source>
        <translation>Debe introducir un número válido para el ancho de la columna</translation>
    </message>
    <message>
        <source>A selection cannot contain the character &quot;;&quot;. Please remove it.</source>
        <translation>Una selección no puede contener el carácter &quot;;&quot;. Elimínelo, por favor.</translation>
    </message>
    <message>
        <source>You must enter a number or leave this selection field blank</source>
        <translation>Debe introducir un número o dejar en blanco este campo de selección</translation>
    </message>
    <message>
        <source>You must enter a valid date or leave this selection field blank.</source>
        <translation>Debe introducir una fecha válida o dejar en blanco este campo de selección.</translation>
    </message>
    <message>
        <source>You must enter a valid time or leave this selection field blank.</source>
        <translation>Debe introducir una hora válida o dejar en blanco este campo de selección.</translation>
    </message>
    <message>
        <source>Custom Report - %1</source>
        <extracomment>%1 is the report file</extracomment>
        <translation>Informe personalizado - %1</translation>
    </message>
    <message>
        <source>The report file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo de informe %1: %2</translation>
    </message>
    <message>
        <source>Do you wish to save the current report?</source>
        <translation>¿Desea guardar el informe actual?</translation>
    </message>
    <message>
        <source>Save Current Report</source>
        <translation>Guardar informe actual</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The report file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>El archivo de informe &apos;%1&apos; ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>This does not appear to be a valid report file for this program.</source>
        <translation>No parece un archivo de informe válido para este programa.</translation>
    </message>
    <message>
        <source>Invalid Report File</source>
        <translation>Archivo de informe no válido</translation>
    </message>
</context>
<context>
    <name>bw::ReportOutputWindow</name>
    <message>
        <source>Report Output</source>
        <translation>Resultado del informe</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Whole &amp;Page</source>
        <translation>Página &amp;entera</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>&amp;Ancho de página</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>Dos &amp;páginas</translation>
    </message>
    <message>
        <source>Thumb&amp;nail</source>
        <translation>&amp;Miniatura</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Page %1 of %2 so far</source>
        <translation>Página %1 de %2 por ahora</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar informe como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the report as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo.
¿Desea guardar el informe como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the report; its last page is %1.</source>
        <translation>Ninguna de las páginas elegidas está en el informe; su última página es la %1.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1</source>
        <translation>1 página impresa en %1</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2</source>
        <translation>%1 páginas impresas en %2</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer %1: %2</source>
        <translation>No se pudo enviar el informe a la impresora %1: %2</translation>
    </message>
    <message>
        <source>Sent 1 page to %1</source>
        <translation>1 página enviada a %1</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 páginas enviadas a %2</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Imprimiendo en %1...</translation>
    </message>
    <message>
        <source>Sending the report to %1...</source>
        <translation>Enviando el informe a %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
</context>
<context>
    <name>bw::ReturnAllDialog</name>
    <message>
        <source>Return All Keys</source>
        <translation>Devolver todas las llaves</translation>
    </message>
    <message>
        <source>Keys Still Out</source>
        <translation>Llaves aún sin devolver</translation>
    </message>
    <message>
        <source>Return Date for All of Them</source>
        <translation>Fecha de devolución para todas</translation>
    </message>
    <message>
        <source>You must enter the date on which the keys were returned. Nothing has been recorded.</source>
        <translation>Debe introducir la fecha en que se devolvieron las llaves. No se ha registrado nada.</translation>
    </message>
    <message>
        <source>Tick the keys that were handed back; none is ticked.</source>
        <translation>Marque las llaves que se han devuelto; no hay ninguna marcada.</translation>
    </message>
    <message>
        <source>Another user has returned or deleted these keys meanwhile.</source>
        <translation>Mientras tanto, otro usuario ha devuelto o eliminado estas llaves.</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2</source>
        <translation>¿Registrar estas llaves como devueltas el %1?

%2</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2

Not handed back, and still out:
%3</source>
        <translation>¿Registrar estas llaves como devueltas el %1?

%2

No se han devuelto y siguen fuera:
%3</translation>
    </message>
</context>
<context>
    <name>bw::ReturnKeyDialog</name>
    <message>
        <source>Return a Key</source>
        <translation>Devolver una llave</translation>
    </message>
    <message>
        <source>Select Key to Return</source>
        <translation>Seleccione la llave que desea devolver</translation>
    </message>
    <message>
        <source>Return Date</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message>
        <source>You must click on the key to be returned so that it appears highlighted.</source>
        <translation>Debe hacer clic en la llave que desea devolver para que quede resaltada.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key was returned. Nothing has been recorded.</source>
        <translation>Debe introducir la fecha en que se devolvió la llave. No se ha registrado nada.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned or deleted by another user.</source>
        <translation>Otro usuario ya ha devuelto o eliminado la llave %1.</translation>
    </message>
</context>
<context>
    <name>bw::ServerPasswordDialog</name>
    <message>
        <source>Server Password</source>
        <translation>Contraseña del servidor</translation>
    </message>
    <message>
        <source>The password was not accepted. Type the password for the register on the server (%1).</source>
        <translation>No se ha aceptado la contraseña. Escriba la contraseña del registro en el servidor (%1).</translation>
    </message>
    <message>
        <source>Type the password for the register on the server (%1).</source>
        <translation>Escriba la contraseña del registro en el servidor (%1).</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>bw::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
</context>
</TS>
