<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Assignments</name>
    <message>
        <source>%1  (%2 out; %3 lost or stolen)</source>
        <extracomment>a key code, how many of the key are out, and how many of those are lost or stolen</extracomment>
        <translation>%1  (%2 ausgegeben; %3 verloren oder gestohlen)</translation>
    </message>
    <message>
        <source>%1  (%2 out)</source>
        <extracomment>a key code and how many of the key are out</extracomment>
        <translation>%1  (%2 ausgegeben)</translation>
    </message>
    <message>
        <source>Data type conversion error: %1 is not a day the register can hold (the years %2 to %3).</source>
        <translation>Fehler bei der Datentypkonvertierung: %1 ist kein Tag, den das Schlüsselbuch aufnehmen kann (die Jahre %2 bis %3).</translation>
    </message>
    <message>
        <source>%1  (%2 in cabinet)</source>
        <extracomment>a key code and how many of its copies hang in the cabinet</extracomment>
        <translation>%1  (%2 im Schlüsselschrank)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 lost or stolen; %4 in cabinet)</source>
        <extracomment>a key code, how many are out, how many of those are lost or stolen, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 ausgegeben; %3 verloren oder gestohlen; %4 im Schlüsselschrank)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 in cabinet)</source>
        <extracomment>a key code, how many of the key are out, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 ausgegeben; %3 im Schlüsselschrank)</translation>
    </message>
</context>
<context>
    <name>AuditCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Give the data directory and what to do: start, list, status, check, cabinet, sheets, report or close.</source>
        <translation>Geben Sie den Datenordner an und was zu tun ist: start, list, status, check, cabinet, sheets, report oder close.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not something audit does.</source>
        <translation>audit kennt &apos;%1&apos; nicht.</translation>
    </message>
    <message numerus="yes">
        <source>audit %1 needs %n value(s); see brasswick-admin --help.</source>
        <translation>
            <numerusform>audit %1 braucht %n Wert; siehe brasswick-admin --help.</numerusform>
            <numerusform>audit %1 braucht %n Werte; siehe brasswick-admin --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>audit sheets needs --pdf FILE for the sheets.</source>
        <translation>audit sheets braucht --pdf FILE für die Bestätigungsbögen.</translation>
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
        <translation>  brasswick-admin audit DIR start NAME     eine Schlüsselinventur aller jetzt
                                           ausgegebenen Schlüssel beginnen
  brasswick-admin audit DIR list           die Inventuren, die neueste zuerst
  brasswick-admin audit DIR status ID      wie weit Inventur ID gekommen ist
  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost
                                           den Befund zu einem ausgegebenen
                                           Schlüssel erfassen (die Nummer seiner
                                           Ausgabe)
  brasswick-admin audit DIR cabinet ID CODE COPIES
                                           die im Schlüsselschrank gezählten
                                           Exemplare eines Schlüssels
  brasswick-admin audit DIR sheets ID --pdf FILE
                                           ein Bestätigungsbogen für jeden
                                           Inhaber
  brasswick-admin audit DIR report ID [--pdf FILE]
                                           was nicht bestätigt wurde, nach
                                           Inhaber
  brasswick-admin audit DIR close ID       die Inventur abschließen: Ihre
                                           Befunde bleiben unverändert
</translation>
    </message>
    <message>
        <source>an audit&apos;s name is 1 to 60 characters long.</source>
        <translation>Der Name einer Inventur ist 1 bis 60 Zeichen lang.</translation>
    </message>
    <message>
        <source>Audit %1 started: %2</source>
        <translation>Inventur %1 begonnen: %2</translation>
    </message>
    <message>
        <source>closed %1</source>
        <translation>abgeschlossen am %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an audit&apos;s number.</source>
        <translation>&apos;%1&apos; ist keine Nummer einer Inventur.</translation>
    </message>
    <message>
        <source>check needs an assignment&apos;s number and seen, not-seen or lost.</source>
        <translation>check braucht die Nummer einer Ausgabe und seen, not-seen oder lost.</translation>
    </message>
    <message>
        <source>cabinet needs a key code and a count of 0 or more.</source>
        <translation>cabinet braucht eine Schlüsselnummer und eine Anzahl von 0 oder mehr.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Audit %1, %2: %3</source>
        <extracomment>%1 is the audit&apos;s number, %2 its name, %3 how far it has come</extracomment>
        <translation>Inventur %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BackupCommand</name>
    <message>
        <source>give the register&apos;s folder and the folder the backup goes to.</source>
        <translation>Geben Sie den Ordner des Schlüsselbuchs und den Zielordner der Sicherung an.</translation>
    </message>
    <message>
        <source>--keep needs a number of backups, 1 or more; &apos;%1&apos; is not one.</source>
        <translation>--keep braucht eine Anzahl von Sicherungen, 1 oder mehr; &apos;%1&apos; ist keine.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1&apos; wird nicht verstanden (oder ist doppelt angegeben).</translation>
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
      kopiert das Schlüsselbuch in DIR, wie es zu einem Zeitpunkt vorliegt,
      während andere Kopien des Programms weiterarbeiten, in den Ordner DEST
      als brasswick-YYYYMMDD-HHMM.mdb, geprüft, bevor es dort abgelegt wird,
      und daneben den Berichtskatalog als rptspec-YYYYMMDD-HHMM.mdb
      --keep N       danach alle datierten Sicherungen in DEST außer den
                     neuesten N entfernen
</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2).</source>
        <translation>Schlüsselbuch gesichert nach %1 (%2).</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2), and the report catalogue to %3.</source>
        <translation>Schlüsselbuch gesichert nach %1 (%2), Berichtskatalog nach %3.</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>Ältere Sicherung %1 entfernt.</translation>
    </message>
</context>
<context>
    <name>CabinetReport</name>
    <message>
        <source>Brasswick Report of Keys in the Cabinet</source>
        <translation>Brasswick-Bericht: Schlüssel im Schlüsselschrank</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out: %4 more out than were cut</source>
        <extracomment>a key code, the copies cut, the copies out, and how many more are out than were cut</extracomment>
        <translation>%1   %2 angefertigt, %3 ausgegeben: %4 mehr ausgegeben als angefertigt</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out (%4 lost or stolen), %5 in the cabinet</source>
        <extracomment>a key code, the copies cut, out, lost or stolen (of those out), and in the cabinet</extracomment>
        <translation>%1   %2 angefertigt, %3 ausgegeben (%4 verloren oder gestohlen), %5 im Schlüsselschrank</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out, %4 in the cabinet</source>
        <extracomment>a key code, the copies cut, the copies out and those in the cabinet</extracomment>
        <translation>%1   %2 angefertigt, %3 ausgegeben, %4 im Schlüsselschrank</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>How many copies of the key were cut</extracomment>
        <translation>Angefertigt</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>How many copies of the key are out with people</extracomment>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren oder gestohlen</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <extracomment>How many copies should hang in the key cabinet</extracomment>
        <translation>Im Schrank</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>No key has its copies counted: set them in Maintain Keys.</source>
        <translation>Bei keinem Schlüssel werden die Exemplare gezählt: Legen Sie sie unter „Schlüssel verwalten“ fest.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Line %1 opens a quoted field that is never closed.</source>
        <translation>Zeile %1 öffnet ein Feld in Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The first name is longer than %1 characters.</source>
        <translation>Der Vorname ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The last name is longer than %1 characters.</source>
        <translation>Der Nachname ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The first name holds a line break or another control character.</source>
        <translation>Der Vorname enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>The last name holds a line break or another control character.</source>
        <translation>Der Nachname enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>No first or last name.</source>
        <translation>Kein Vor- oder Nachname.</translation>
    </message>
    <message>
        <source>The comments hold a control character.</source>
        <translation>Die Bemerkungen enthalten ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>No key code.</source>
        <translation>Keine Schlüsselnummer.</translation>
    </message>
    <message>
        <source>The key code is longer than %1 characters.</source>
        <translation>Die Schlüsselnummer ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>A key code cannot hold double quotes.</source>
        <translation>Eine Schlüsselnummer darf keine doppelten Anführungszeichen enthalten.</translation>
    </message>
    <message>
        <source>The key code holds a line break or another control character.</source>
        <translation>Die Schlüsselnummer enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>What the key opens is longer than %1 characters.</source>
        <translation>Der Schließbereich ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>What the key opens holds a line break or another control character.</source>
        <translation>Der Schließbereich enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>Already in the register.</source>
        <translation>Bereits im Schlüsselbuch.</translation>
    </message>
    <message>
        <source>The same as line %1.</source>
        <translation>Identisch mit Zeile %1.</translation>
    </message>
    <message>
        <source>Import People</source>
        <translation>Personen importieren</translation>
    </message>
    <message>
        <source>Import Keys</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>The file %1 is larger than 64 MB, too large to import.</source>
        <translation>Die Datei %1 ist größer als 64 MB und damit zu groß für den Import.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Die Datei %1 kann nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Die Datei %1 enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; ist keine E-Mail-Adresse.</translation>
    </message>
</context>
<context>
    <name>CustomCommand</name>
    <message>
        <source>-o is given twice.</source>
        <translation>-o ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register and the report file.</source>
        <translation>Geben Sie den Datenordner mit dem Schlüsselbuch und die Berichtsdatei an.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a report file.</source>
        <translation>%1 ist zu groß für eine Berichtsdatei.</translation>
    </message>
    <message>
        <source>there is no report catalogue %1.</source>
        <translation>Es gibt keinen Berichtskatalog %1.</translation>
    </message>
    <message>
        <source>%1 does not appear to be a valid report file for this program.</source>
        <translation>%1 scheint keine gültige Berichtsdatei für dieses Programm zu sein.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
      führt einen gespeicherten eigenen Bericht auf dem Schlüsselbuch in DIR
      aus, wie „Bericht erstellen“, an das im Bericht eingestellte Ziel:
      Textdatei, Webtabelle den tabulatorgetrennten Text oder die HTML-Tabelle
                            nach FILE oder, ohne -o, zur Standardausgabe
      Bildschirm/Drucker    die Seiten als PDF-Datei nach FILE (-o nötig)
      Passt keine Zeile, werden Text oder HTML trotzdem geschrieben, eine PDF
      jedoch nicht, und der Exit-Status ist 1.
</translation>
    </message>
    <message>
        <source>there is no register %1.</source>
        <translation>Es gibt kein Schlüsselbuch %1.</translation>
    </message>
    <message>
        <source>this report goes to the screen or printer: give -o FILE for its PDF.</source>
        <translation>Dieser Bericht geht an Bildschirm oder Drucker: Geben Sie -o FILE für seine PDF-Datei an.</translation>
    </message>
    <message>
        <source>%1; no PDF was written.</source>
        <extracomment>%1 says that no row matched the report</extracomment>
        <translation>%1; es wurde keine PDF-Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>CustomReport</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>You have not selected any fields to include in the report</source>
        <translation>Sie haben keine Felder für den Bericht ausgewählt</translation>
    </message>
    <message>
        <source>The selection for &quot;%1&quot; is not a number: %2</source>
        <extracomment>%1 is a field of the report, %2 what was typed for it</extracomment>
        <translation>Die Auswahl für „%1“ ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>Every field of this report is hidden, so it has no column to show. Show at least one field, or add one.</source>
        <translation>Alle Felder dieses Berichts sind ausgeblendet, daher hat er keine Spalte zum Anzeigen. Blenden Sie mindestens ein Feld ein oder fügen Sie eines hinzu.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>Das Programm Brasswick</translation>
    </message>
    <message>
        <source>List Produced by %1</source>
        <extracomment>%1 is a link to the program&apos;s web page, named &quot;The Brasswick Program&quot;</extracomment>
        <translation>Liste erstellt mit %1</translation>
    </message>
    <message>
        <source>No records have been entered that may be included in the specified report</source>
        <translation>Es sind keine Datensätze vorhanden, die in diesen Bericht aufgenommen werden können</translation>
    </message>
</context>
<context>
    <name>CustomReportCommand</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Html Files (*.htm)|*.htm|All Files (*.*)|*.*</source>
        <translation>HTML-Dateien (*.htm)|*.htm|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>&apos;%1&apos; already holds a register; it has not been changed.</source>
        <translation>&apos;%1&apos; enthält bereits ein Schlüsselbuch; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be created.</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>&apos;%1&apos; is not a valid path. Make sure that the folder exists and that you are connected to the place where it resides.</source>
        <translation>&apos;%1&apos; ist kein gültiger Pfad. Prüfen Sie, ob der Ordner existiert und ob Sie mit dem Ort verbunden sind, an dem er liegt.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a %2 from the earlier Windows program. This version cannot read that format; the file has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>&apos;%1&apos; ist ein %2 aus dem früheren Windows-Programm. Diese Version kann dieses Format nicht lesen; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a Brasswick %2; it has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Unbekanntes Datenbankformat &apos;%1&apos;. Die Datei ist kein Brasswick-%2; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>You do not have permission to read the %1 &apos;%2&apos;.</source>
        <extracomment>%1 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Sie haben keine Leseberechtigung für: %1 &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is read-only, or you do not have permission to change it or its folder. Brasswick needs to write to the register.</source>
        <translation>Das Schlüsselbuch &apos;%1&apos; ist schreibgeschützt, oder Sie dürfen es oder seinen Ordner nicht ändern. Brasswick muss in das Schlüsselbuch schreiben können.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;: its lock file cannot be created.</source>
        <translation>&apos;%1&apos; kann nicht verwendet werden: Die Sperrdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;; file already in use.</source>
        <translation>&apos;%1&apos; kann nicht verwendet werden; die Datei ist bereits in Gebrauch.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged.</source>
        <extracomment>%1 names the file&apos;s kind, such as &quot;report catalogue&quot;</extracomment>
        <translation>Beschädigt: %1 &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Brasswick register: it has no table %2.</source>
        <translation>&apos;%1&apos; ist kein Brasswick-Schlüsselbuch: Die Tabelle %2 fehlt.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos; to disk.</source>
        <translation>&apos;%1&apos; konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup cannot be written to %1: that is the register in use itself. Choose another drive.</source>
        <translation>Die Sicherung kann nicht nach %1 geschrieben werden: Das ist das verwendete Schlüsselbuch selbst. Wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>Could not replace &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The register has no Settings row.</source>
        <translation>Im Schlüsselbuch fehlt die Zeile in Settings.</translation>
    </message>
    <message>
        <source>register</source>
        <extracomment>noun: the file that holds the key register</extracomment>
        <translation>Schlüsselbuch</translation>
    </message>
    <message>
        <source>Could not move the journal of &apos;%1&apos; aside.</source>
        <translation>Das Journal von &apos;%1&apos; konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>Could not move &apos;%1&apos; aside.</source>
        <translation>&apos;%1&apos; konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not copy &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Could not copy the journal of &apos;%1&apos;.</source>
        <translation>Das Journal von &apos;%1&apos; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged beyond repair; it has not been changed.</source>
        <translation>Das Schlüsselbuch &apos;%1&apos; ist nicht mehr zu reparieren; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>report catalogue</source>
        <extracomment>Named in messages such as &quot;The report catalogue &apos;...&apos; is damaged.&quot;</extracomment>
        <translation>Berichtskatalog</translation>
    </message>
</context>
<context>
    <name>DatedBackups</name>
    <message>
        <source>Could not read the report catalogue &apos;%1&apos;: %2</source>
        <translation>Der Berichtskatalog &apos;%1&apos; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write the report catalogue&apos;s copy &apos;%1&apos;: %2</source>
        <translation>Die Kopie des Berichtskatalogs &apos;%1&apos; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The backup folder &apos;%1&apos; does not exist.</source>
        <translation>Der Sicherungsordner &apos;%1&apos; existiert nicht.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>Geben Sie den Ordner des Schlüsselbuchs an.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>give --person or --key, not both.</source>
        <translation>Geben Sie --person oder --key an, nicht beides.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID, a whole number; &apos;%1&apos; is not one.</source>
        <translation>--person braucht die ID einer Person, eine ganze Zahl; &apos;%1&apos; ist keine.</translation>
    </message>
    <message>
        <source>--since needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--since braucht ein Datum als YYYY-MM-DD; &apos;%1&apos; ist keines.</translation>
    </message>
    <message>
        <source>--until needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--until braucht ein Datum als YYYY-MM-DD; &apos;%1&apos; ist keines.</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1 %2&apos; wird nicht verstanden (oder ist doppelt angegeben).</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
      jede Änderung am Schlüsselbuch, älteste zuerst: wann (UTC), wer, an
      welchem Arbeitsplatz, wen oder welchen Schlüssel sie betrifft und was
      sich geändert hat, als Satz erzählt
      --person ID    nur die Änderungen zu dieser Person (ihre PeopleID)
      --key CODE     nur die Änderungen zu diesem Schlüssel
      --since DATE, --until DATE
                     nur die Änderungen ab bzw. bis zu diesem Tag
                     (YYYY-MM-DD, UTC)
      --format F     text, eine Zeile je Änderung (Standard), oder csv mit
                     den gespeicherten Werten vorher und nachher als JSON
      -o FILE        nach FILE schreiben (- für die Standardausgabe, ein
                     Gerät oder eine Pipe)
</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Brasswick History of Changes</source>
        <translation>Brasswick-Änderungsverlauf</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made at</extracomment>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Whom or which key a change is about</extracomment>
        <translation>Betrifft</translation>
    </message>
    <message>
        <source>No change is recorded for these.</source>
        <translation>Für diese Auswahl ist keine Änderung verzeichnet.</translation>
    </message>
    <message>
        <source>person added</source>
        <translation>Person angelegt</translation>
    </message>
    <message>
        <source>person changed</source>
        <translation>Person geändert</translation>
    </message>
    <message>
        <source>person deleted</source>
        <translation>Person gelöscht</translation>
    </message>
    <message>
        <source>key added</source>
        <translation>Schlüssel angelegt</translation>
    </message>
    <message>
        <source>key changed</source>
        <translation>Schlüssel geändert</translation>
    </message>
    <message>
        <source>key deleted</source>
        <translation>Schlüssel gelöscht</translation>
    </message>
    <message>
        <source>function added</source>
        <translation>Schließbereich angelegt</translation>
    </message>
    <message>
        <source>function changed</source>
        <translation>Schließbereich geändert</translation>
    </message>
    <message>
        <source>function deleted</source>
        <translation>Schließbereich gelöscht</translation>
    </message>
    <message>
        <source>assignment issued</source>
        <translation>Schlüssel ausgegeben</translation>
    </message>
    <message>
        <source>assignment returned</source>
        <translation>Schlüssel zurückgegeben</translation>
    </message>
    <message>
        <source>assignment changed</source>
        <translation>Ausgabe geändert</translation>
    </message>
    <message>
        <source>assignment deleted</source>
        <translation>Ausgabe gelöscht</translation>
    </message>
    <message>
        <source>lost mark marked lost</source>
        <translation>als verloren gemeldet</translation>
    </message>
    <message>
        <source>lost mark marked stolen</source>
        <translation>als gestohlen gemeldet</translation>
    </message>
    <message>
        <source>lost mark changed</source>
        <translation>Verlustmeldung geändert</translation>
    </message>
    <message>
        <source>lost mark deleted</source>
        <translation>Verlustmeldung gelöscht</translation>
    </message>
    <message>
        <source>preference set</source>
        <translation>Einstellung gesetzt</translation>
    </message>
    <message>
        <source>preference changed</source>
        <translation>Einstellung geändert</translation>
    </message>
    <message>
        <source>preference deleted</source>
        <translation>Einstellung gelöscht</translation>
    </message>
    <message>
        <source>counter added</source>
        <translation>Zähler angelegt</translation>
    </message>
    <message>
        <source>counter changed</source>
        <translation>Zähler geändert</translation>
    </message>
    <message>
        <source>counter deleted</source>
        <translation>Zähler gelöscht</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>What was changed, and how</extracomment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>due date set</source>
        <translation>Rückgabetermin gesetzt</translation>
    </message>
    <message>
        <source>due date changed</source>
        <translation>Rückgabetermin geändert</translation>
    </message>
    <message>
        <source>due date deleted</source>
        <translation>Rückgabetermin gelöscht</translation>
    </message>
    <message>
        <source>e-mail address set</source>
        <translation>E-Mail-Adresse gesetzt</translation>
    </message>
    <message>
        <source>e-mail address changed</source>
        <translation>E-Mail-Adresse geändert</translation>
    </message>
    <message>
        <source>e-mail address deleted</source>
        <translation>E-Mail-Adresse gelöscht</translation>
    </message>
    <message>
        <source>reminder sent</source>
        <translation>Erinnerung gesendet</translation>
    </message>
    <message>
        <source>reminder changed</source>
        <translation>Erinnerung geändert</translation>
    </message>
    <message>
        <source>reminder deleted</source>
        <translation>Erinnerung gelöscht</translation>
    </message>
</context>
<context>
    <name>HistorySentence</name>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Function number</source>
        <translation>Schließbereich-Nr.</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Öffnet</translation>
    </message>
    <message>
        <source>Issue number</source>
        <translation>Ausgabe-Nr.</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Ausgabedatum</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>Lost or stolen</source>
        <extracomment>Whether a key was lost or stolen</extracomment>
        <translation>Verloren oder gestohlen</translation>
    </message>
    <message>
        <source>Date lost</source>
        <translation>Verlustdatum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Next person number</source>
        <translation>Nächste Personennummer</translation>
    </message>
    <message>
        <source>Next function number</source>
        <translation>Nächste Schließbereichsnummer</translation>
    </message>
    <message>
        <source>Next issue number</source>
        <translation>Nächste Ausgabenummer</translation>
    </message>
    <message>
        <source>Receipt terms</source>
        <translation>Quittungsbedingungen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>gestohlen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <extracomment>%1 is a field&apos;s caption, %2 its new value</extracomment>
        <translation>%1 auf %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 cleared (was %2)</source>
        <extracomment>%1 is a field&apos;s caption, %2 the value it held</extracomment>
        <translation>%1 geleert (war %2)</translation>
    </message>
    <message>
        <source>%1 changed from %2 to %3</source>
        <extracomment>%1 is a field&apos;s caption, %2 and %3 its values before and after</extracomment>
        <translation>%1 von %2 in %3 geändert</translation>
    </message>
    <message>
        <source>Person %1 added</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Person %1 angelegt</translation>
    </message>
    <message>
        <source>Person %1 added (comments: %2)</source>
        <extracomment>%1 is a person&apos;s name, %2 the comments typed about them</extracomment>
        <translation>Person %1 angelegt (Bemerkungen: %2)</translation>
    </message>
    <message>
        <source>Person %1 deleted</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Person %1 gelöscht</translation>
    </message>
    <message>
        <source>Key %1 added</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Schlüssel %1 angelegt</translation>
    </message>
    <message>
        <source>Key %1 deleted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Schlüssel %1 gelöscht</translation>
    </message>
    <message>
        <source>Key %1 now opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opens</extracomment>
        <translation>Schlüssel %1 öffnet jetzt %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opened</extracomment>
        <translation>Schlüssel %1 öffnet nicht mehr %2</translation>
    </message>
    <message>
        <source>What key %1 opens changed from %2 to %3</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 what it opened before and opens now</extracomment>
        <translation>Was Schlüssel %1 öffnet, von %2 in %3 geändert</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 what changed</extracomment>
        <translation>Schlüssel %1: %2</translation>
    </message>
    <message>
        <source>Key %1 issued to %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Schlüssel %1 am %3 an %2 ausgegeben</translation>
    </message>
    <message>
        <source>Key %1 returned by %2 on %3 (issued %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Schlüssel %1 am %3 von %2 zurückgegeben (ausgegeben am %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Ausgabe von Schlüssel %1 an %2 gelöscht (ausgegeben am %3)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3, returned %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Ausgabe von Schlüssel %1 an %2 gelöscht (ausgegeben am %3, zurückgegeben am %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Ausgabe von Schlüssel %1 an %2: %3</translation>
    </message>
    <message>
        <source>Key %1 marked stolen from %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Schlüssel %1 von %2 am %3 als gestohlen gemeldet</translation>
    </message>
    <message>
        <source>Key %1 marked lost by %2 on %3</source>
        <translation>Schlüssel %1 von %2 am %3 als verloren gemeldet</translation>
    </message>
    <message>
        <source>Key %1 no longer marked stolen from %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Schlüssel %1 von %2 nicht mehr als gestohlen gemeldet</translation>
    </message>
    <message>
        <source>Key %1 no longer marked lost by %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Schlüssel %1 von %2 nicht mehr als verloren gemeldet</translation>
    </message>
    <message>
        <source>Loss of key %1 by %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Verlust von Schlüssel %1 durch %2: %3</translation>
    </message>
    <message>
        <source>Setting %1 removed</source>
        <extracomment>%1 is the name of a setting of the register</extracomment>
        <translation>Einstellung %1 entfernt</translation>
    </message>
    <message>
        <source>Setting %1 set to %2</source>
        <extracomment>%1 is the name of a setting, %2 its value</extracomment>
        <translation>Einstellung %1 auf %2 gesetzt</translation>
    </message>
    <message>
        <source>Setting %1 changed from %2 to %3</source>
        <extracomment>%1 is the name of a setting, %2 and %3 its values before and after</extracomment>
        <translation>Einstellung %1 von %2 in %3 geändert</translation>
    </message>
    <message>
        <source>Counters for new numbers set up</source>
        <extracomment>The numbers the register gives the next person, function and issue</extracomment>
        <translation>Zähler für neue Nummern eingerichtet</translation>
    </message>
    <message>
        <source>person %1</source>
        <extracomment>%1 is a person&apos;s number</extracomment>
        <translation>Person %1</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>%1 is a person&apos;s name, %2 a key&apos;s code</extracomment>
        <translation>%1, Schlüssel %2</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Schlüssel %1</translation>
    </message>
    <message>
        <source>Due back</source>
        <extracomment>The day a key must be back</extracomment>
        <translation>Rückgabetermin</translation>
    </message>
    <message>
        <source>Key %1 held by %2 due back on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Schlüssel %1 bei %2: Rückgabe bis %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2 no longer due back on a set day</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Schlüssel %1 bei %2: kein Rückgabetermin mehr</translation>
    </message>
    <message>
        <source>Key %1 held by %2 now due back on %4 instead of %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Schlüssel %1 bei %2: Rückgabe jetzt bis %4 statt bis %3</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>E-mail address of %1 set to %2</source>
        <extracomment>%1 is a person&apos;s name, %2 an e-mail address</extracomment>
        <translation>E-Mail-Adresse von %1 auf %2 gesetzt</translation>
    </message>
    <message>
        <source>E-mail address of %1 removed</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>E-Mail-Adresse von %1 entfernt</translation>
    </message>
    <message>
        <source>E-mail address of %1 changed from %2 to %3</source>
        <extracomment>%1 is a person&apos;s name, %2 and %3 e-mail addresses</extracomment>
        <translation>E-Mail-Adresse von %1 von %2 in %3 geändert</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 sent by e-mail to %3 on %4</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 an e-mail address, %4 a date</extracomment>
        <translation>Erinnerung an %1 zu den Schlüsseln %2 am %4 per E-Mail an %3 gesendet</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 printed as a letter on %3</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 a date</extracomment>
        <translation>Erinnerung an %1 zu den Schlüsseln %2 am %3 als Brief gedruckt</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 how many copies of it were cut</extracomment>
        <translation>Angefertigte Exemplare von Schlüssel %1: %2</translation>
    </message>
    <message>
        <source>Copies of key %1 no longer counted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Exemplare von Schlüssel %1 werden nicht mehr gezählt</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %3 instead of %2</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 how many copies of it were cut, before and after</extracomment>
        <translation>Angefertigte Exemplare von Schlüssel %1: %3 statt %2</translation>
    </message>
    <message>
        <source>Key %1 now opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opens everything of</extracomment>
        <translation>Schlüssel %1 öffnet jetzt alles, was Schlüssel %2 öffnet</translation>
    </message>
    <message>
        <source>Key %1 no longer opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opened everything of</extracomment>
        <translation>Schlüssel %1 öffnet nicht mehr alles, was Schlüssel %2 öffnet</translation>
    </message>
    <message>
        <source>Key %1 held by %2 is copy No. %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Schlüssel %1 bei %2 ist Exemplar Nr. %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2: copy number %3 no longer recorded</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Schlüssel %1 bei %2: Exemplarnummer %3 nicht mehr erfasst</translation>
    </message>
</context>
<context>
    <name>ImpactReport</name>
    <message>
        <source>Brasswick Report of What Losing %1 Costs</source>
        <translation>Brasswick-Bericht: Was der Verlust von %1 kostet</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>%1 opens nothing recorded, itself or through keys it masters: no lock is known to need changing.</source>
        <translation>%1 öffnet nichts Erfasstes, weder selbst noch über untergeordnete Schlüssel: Es ist kein Schloss bekannt, das getauscht werden muss.</translation>
    </message>
    <message>
        <source>Locks to Change:</source>
        <translation>Zu tauschende Schlösser:</translation>
    </message>
    <message>
        <source>Keys That Open Them:</source>
        <translation>Schlüssel, die sie öffnen:</translation>
    </message>
    <message>
        <source>  (the key lost)</source>
        <extracomment>the key whose loss the report is about</extracomment>
        <translation>  (der verlorene Schlüssel)</translation>
    </message>
    <message>
        <source>  (master key)</source>
        <translation>  (Hauptschlüssel)</translation>
    </message>
    <message>
        <source>No one holds one of them now.</source>
        <translation>Niemand hat zurzeit einen davon.</translation>
    </message>
    <message>
        <source>People Who Hold Them Now:</source>
        <translation>Personen, die sie zurzeit haben:</translation>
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
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Line %1: %2 (duplicate: %3)</source>
        <translation>Zeile %1: %2 (doppelt: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2 (not imported: %3)</source>
        <translation>Zeile %1: %2 (nicht importiert: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>KeyAudits</name>
    <message>
        <source>Key audit %1, started %2</source>
        <extracomment>%1 is the audit&apos;s name, %2 the day it started</extracomment>
        <translation>Schlüsselinventur %1, begonnen am %2</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>gesehen</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>nicht gesehen</translation>
    </message>
    <message>
        <source>reported lost</source>
        <translation>als verloren gemeldet</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>noch nicht geprüft</translation>
    </message>
    <message>
        <source>Audit %1 is closed: what it found stays as it is.</source>
        <translation>Inventur %1 ist abgeschlossen: Ihre Befunde bleiben unverändert.</translation>
    </message>
    <message>
        <source>There is no audit %1.</source>
        <translation>Es gibt keine Inventur %1.</translation>
    </message>
    <message>
        <source>Audit %1 does not cover that: a key out when it started, or a key code of the register with a count of 0 or more.</source>
        <translation>Das gehört nicht zu Inventur %1: Dazu gehört ein bei ihrem Beginn ausgegebener Schlüssel oder eine Schlüsselnummer des Schlüsselbuchs mit einer Anzahl von 0 oder mehr.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Inhaber: %1</translation>
    </message>
    <message>
        <source>Please confirm that you hold each of these keys, and sign below.</source>
        <translation>Bitte bestätigen Sie, dass Sie jeden dieser Schlüssel haben, und unterschreiben Sie unten.</translation>
    </message>
    <message>
        <source>Signed: %1   Date: %2</source>
        <extracomment>%1 and %2 are lines to write on</extracomment>
        <translation>Unterschrift: %1   Datum: %2</translation>
    </message>
    <message>
        <source>%1 keys out: %2 seen, %3 not seen, %4 reported lost, %5 back since, %6 not checked.</source>
        <translation>%1 Schlüssel ausgegeben: %2 gesehen, %3 nicht gesehen, %4 als verloren gemeldet, %5 inzwischen zurückgegeben, %6 nicht geprüft.</translation>
    </message>
    <message>
        <source>Closed on %1.</source>
        <translation>Abgeschlossen am %1.</translation>
    </message>
    <message>
        <source>Still open.</source>
        <translation>Noch offen.</translation>
    </message>
    <message>
        <source>Every key out was confirmed.</source>
        <translation>Jeder ausgegebene Schlüssel wurde bestätigt.</translation>
    </message>
    <message>
        <source>Copies in the cabinet:</source>
        <translation>Exemplare im Schlüsselschrank:</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>The barcode library could not start.</source>
        <translation>Die Barcode-Bibliothek konnte nicht starten.</translation>
    </message>
    <message>
        <source>The key code %1 cannot be drawn as %2: %3</source>
        <translation>Die Schlüsselnummer %1 kann nicht als %2 gezeichnet werden: %3</translation>
    </message>
    <message>
        <source>a QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>A4, 3 by 8 labels of 70 by 37 mm</source>
        <translation>A4, 3 × 8 Etiketten zu 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 by 7 labels of 99.1 by 38.1 mm</source>
        <translation>A4, 2 × 7 Etiketten zu 99,1 × 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 by 10 labels of 2 5/8 by 1 inch</source>
        <translation>Letter, 3 × 10 Etiketten zu 2 5/8 × 1 Zoll</translation>
    </message>
    <message>
        <source>Letter, 2 by 10 labels of 4 by 1 inch</source>
        <translation>Letter, 2 × 10 Etiketten zu 4 × 1 Zoll</translation>
    </message>
    <message>
        <source>Key tags</source>
        <translation>Schlüsselanhänger</translation>
    </message>
    <message>
        <source>The tags could not be drawn.</source>
        <translation>Die Anhänger konnten nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>LockWait</name>
    <message>
        <source>--wait needs a number of seconds from 0 to %1.</source>
        <translation>--wait braucht eine Anzahl Sekunden von 0 bis %1.</translation>
    </message>
    <message>
        <source>--wait is given twice.</source>
        <translation>--wait ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy of the program that has the register to itself (after a repair) to close it; it is still open there. Try again later, or give a longer --wait.</source>
        <translation>%1 s gewartet, bis eine andere Kopie des Programms, die das Schlüsselbuch (nach einer Reparatur) für sich allein hat, es schließt; es ist dort noch geöffnet. Versuchen Sie es später noch einmal oder geben Sie ein längeres --wait an.</translation>
    </message>
    <message>
        <source>another copy&apos;s lock on the register got in the way of this command after it had begun (%1). Try again.</source>
        <extracomment>%1 is the database&apos;s own message</extracomment>
        <translation>Die Sperre einer anderen Kopie auf dem Schlüsselbuch hat diesen Befehl gestört, nachdem er begonnen hatte (%1). Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy&apos;s lock on the register (a write in progress, or sqlite3 or psql holding a transaction open) to be released; it is still held. Try again later, or give a longer --wait.</source>
        <translation>%1 s gewartet, bis die Sperre einer anderen Kopie auf dem Schlüsselbuch (ein laufender Schreibvorgang oder eine offene Transaktion von sqlite3 oder psql) aufgehoben wird; sie besteht noch. Versuchen Sie es später noch einmal oder geben Sie ein längeres --wait an.</translation>
    </message>
    <message>
        <source>waited %1 s for the register&apos;s server to take connections again; it still does not. Try again later, or give a longer --wait. %2</source>
        <extracomment>%2 is the error, which names the server</extracomment>
        <translation>%1 s gewartet, bis der Server des Schlüsselbuchs wieder Verbindungen annimmt; er tut es noch immer nicht. Versuchen Sie es später noch einmal oder geben Sie ein längeres --wait an. %2</translation>
    </message>
</context>
<context>
    <name>LostKeysReport</name>
    <message>
        <source>Brasswick Report of Lost and Stolen Keys</source>
        <translation>Brasswick-Bericht: Verlorene und gestohlene Schlüssel</translation>
    </message>
    <message>
        <source>No key is marked lost or stolen.</source>
        <translation>Kein Schlüssel ist als verloren oder gestohlen gekennzeichnet.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>When the key went missing</extracomment>
        <translation>Fehlt seit</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The person the key went missing from</extracomment>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What the key opens</extracomment>
        <translation>Schließbereiche</translation>
    </message>
    <message>
        <source>Still Held By</source>
        <translation>Noch bei</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>%1   %2   from %3</source>
        <translation>%1   %2   Inhaber: %3</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Opens:</source>
        <extracomment>Followed by the list of what the key opens</extracomment>
        <translation>Schließbereiche:</translation>
    </message>
    <message>
        <source>No one else holds this key.</source>
        <translation>Niemand sonst hat diesen Schlüssel.</translation>
    </message>
    <message>
        <source>Still held by:</source>
        <translation>Noch bei:</translation>
    </message>
    <message>
        <source>%1 No. %2</source>
        <extracomment>a key code and the number stamped on the copy that went missing</extracomment>
        <translation>%1 Nr. %2</translation>
    </message>
</context>
<context>
    <name>LostMark</name>
    <message>
        <source>Lost</source>
        <extracomment>a key marked as lost</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Stolen</source>
        <extracomment>a key marked as stolen</extracomment>
        <translation>Gestohlen</translation>
    </message>
</context>
<context>
    <name>MailSender</name>
    <message>
        <source>The mail library could not start.</source>
        <translation>Die Mail-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the message: %2</source>
        <translation>Der Mailserver %1 hat die Nachricht nicht angenommen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; ist keine E-Mail-Adresse.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>&apos;%1&apos; is not the name of a mail server.</source>
        <translation>&apos;%1&apos; ist nicht der Name eines Mailservers.</translation>
    </message>
    <message>
        <source>%1 is not a port: give 1 to 65535.</source>
        <translation>%1 ist kein Port: Geben Sie 1 bis 65535 an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address to send from.</source>
        <translation>&apos;%1&apos; ist keine E-Mail-Adresse, die als Absender dienen kann.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Der Benutzername enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The file does not hold a certificate in PEM form (&quot;-----BEGIN CERTIFICATE-----&quot;).</source>
        <translation>Die Datei enthält kein Zertifikat im PEM-Format („-----BEGIN CERTIFICATE-----“).</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Register...</source>
        <translation>&amp;Neues Schlüsselbuch...</translation>
    </message>
    <message>
        <source>&amp;Open Register...</source>
        <translation>Schlüsselbuch ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;People from CSV...</source>
        <translation>&amp;Personen aus CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open from CSV...</source>
        <translation>&amp;Schlüssel und Schließbereiche aus CSV...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;People to CSV...</source>
        <translation>&amp;Personen als CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open to CSV...</source>
        <translation>&amp;Schlüssel und Schließbereiche als CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments to CSV...</source>
        <translation>Schlüssel&amp;ausgaben als CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Maintain Keys</source>
        <translation>Schlüssel &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Find Key by Function</source>
        <translation>Schlüssel nach Schließbereich &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Print Receipt for the Selected Key</source>
        <translation>&amp;Quittung für den gewählten Schlüssel drucken</translation>
    </message>
    <message>
        <source>Receipt &amp;Terms...</source>
        <translation>Quittungs&amp;bedingungen...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>Ta&amp;ble Format</source>
        <translation>&amp;Tabellenformat</translation>
    </message>
    <message>
        <source>&amp;List Format</source>
        <translation>&amp;Listenformat</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File</source>
        <translation>In &amp;Datei speichern</translation>
    </message>
    <message>
        <source>Include &amp;Issue Dates</source>
        <translation>Mit &amp;Ausgabedatum</translation>
    </message>
    <message>
        <source>Include &amp;Returned Keys</source>
        <translation>Auch &amp;zurückgegebene Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Keys &amp;&amp; Functions</source>
        <translation>&amp;Schlüssel &amp;&amp; Schließbereiche</translation>
    </message>
    <message>
        <source>Keys &amp;&amp; F&amp;unctions &amp;&amp; People</source>
        <translation>Schlüssel &amp;&amp; Schließbereiche &amp;&amp; &amp;Personen</translation>
    </message>
    <message>
        <source>&amp;People &amp;&amp; Keys</source>
        <translation>Pe&amp;rsonen &amp;&amp; Schlüssel</translation>
    </message>
    <message>
        <source>Pe&amp;ople &amp;&amp; Keys &amp;&amp; Functions</source>
        <translation>Pers&amp;onen &amp;&amp; Schlüssel &amp;&amp; Schließbereiche</translation>
    </message>
    <message>
        <source>People &amp;&amp; Keys &amp;&amp; Functions &amp;&amp; Comme&amp;nts</source>
        <translation>Personen &amp;&amp; Schlüssel &amp;&amp; Schließbereiche &amp;&amp; &amp;Bemerkungen</translation>
    </message>
    <message>
        <source>&amp;Functions &amp;&amp; Keys</source>
        <translation>S&amp;chließbereiche &amp;&amp; Schlüssel</translation>
    </message>
    <message>
        <source>Functions &amp;&amp; Keys &amp;&amp; P&amp;eople</source>
        <translation>Schließbereiche &amp;&amp; Schlüssel &amp;&amp; Perso&amp;nen</translation>
    </message>
    <message>
        <source>Keys Out &amp;Too Long...</source>
        <translation>Über&amp;fällige Schlüssel...</translation>
    </message>
    <message>
        <source>Lost and &amp;Stolen Keys</source>
        <translation>&amp;Verlorene und gestohlene Schlüssel</translation>
    </message>
    <message>
        <source>&amp;History of This Person</source>
        <translation>Verla&amp;uf dieser Person</translation>
    </message>
    <message>
        <source>History of &amp;Changes...</source>
        <translation>Änderun&amp;gsverlauf...</translation>
    </message>
    <message>
        <source>Custo&amp;m Reports</source>
        <translation>&amp;Eigene Berichte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Einführung</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Inhalt	F1</translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;About Brasswick</source>
        <translation>Ü&amp;ber Brasswick</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>Daten&amp;sicherung...</translation>
    </message>
    <message>
        <source>&amp;Return All Keys of This Person...</source>
        <translation>&amp;Rückgabe aller Schlüssel dieser Person...</translation>
    </message>
    <message>
        <source>Mark a Key &amp;Lost or Stolen...</source>
        <translation>Verlust oder Diebstahl &amp;erfassen...</translation>
    </message>
    <message>
        <source>&amp;People and Their Keys...</source>
        <translation>&amp;Personen und ihre Schlüssel...</translation>
    </message>
    <message>
        <source>Peoples &amp;Names...</source>
        <translation>&amp;Namen der Personen...</translation>
    </message>
    <message>
        <source>&amp;Keys and Functions...</source>
        <translation>&amp;Schlüssel und Schließbereiche...</translation>
    </message>
    <message>
        <source>Change &amp;Due Date...</source>
        <translation>Rückgabe&amp;termin ändern...</translation>
    </message>
    <message>
        <source>Keys Over&amp;due</source>
        <translation>Überschrittene Rückgabeter&amp;mine</translation>
    </message>
    <message>
        <source>Send Remi&amp;nders...</source>
        <translation>Erin&amp;nerungen senden...</translation>
    </message>
    <message>
        <source>Key &amp;Audit...</source>
        <translation>Schlüssel&amp;inventur...</translation>
    </message>
    <message>
        <source>Keys in the C&amp;abinet</source>
        <translation>Schlüssel im Schlüsselschran&amp;k</translation>
    </message>
    <message>
        <source>Print Key Ta&amp;gs...</source>
        <translation>Schlüssel&amp;anhänger drucken...</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>Ansi&amp;cht</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
</context>
<context>
    <name>OfficeOverview</name>
    <message>
        <source>Key office overview, %1</source>
        <translation>Übersicht der Schlüsselverwaltung, %1</translation>
    </message>
    <message>
        <source>Keys out now: %1</source>
        <translation>Jetzt ausgegebene Schlüssel: %1</translation>
    </message>
    <message>
        <source>Keys overdue: %1</source>
        <translation>Überschrittene Rückgabetermine: %1</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year: %1</source>
        <translation>Dieses Jahr verlorene oder gestohlene Schlüssel: %1</translation>
    </message>
    <message>
        <source>People holding keys: %1</source>
        <translation>Personen mit Schlüsseln: %1</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Rückgaben</translation>
    </message>
    <message>
        <source>Out at the end</source>
        <translation>Ausgegeben am Monatsende</translation>
    </message>
    <message>
        <source>Keys most often out in the last 12 months:</source>
        <translation>In den letzten 12 Monaten am häufigsten ausgegebene Schlüssel:</translation>
    </message>
    <message>
        <source>  none issued</source>
        <translation>  keine ausgegeben</translation>
    </message>
    <message>
        <source>  %1: issued once</source>
        <translation>  %1: einmal ausgegeben</translation>
    </message>
    <message>
        <source>  %1: issued %2 times</source>
        <translation>  %1: %2-mal ausgegeben</translation>
    </message>
</context>
<context>
    <name>OverdueReport</name>
    <message>
        <source>Brasswick Report of Keys Out More Than %1 Days</source>
        <translation>Brasswick-Bericht: Über %1 Tage ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 day ago.</source>
        <translation>Kein noch ausgegebener Schlüssel wurde vor mehr als %1 Tag ausgegeben.</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 days ago.</source>
        <translation>Kein noch ausgegebener Schlüssel wurde vor mehr als %1 Tagen ausgegeben.</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Schließbereich</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 day out</source>
        <translation>%1   %2   Ausgabe: %3   %4 Tag ausgegeben</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 days out</source>
        <translation>%1   %2   Ausgabe: %3   %4 Tage ausgegeben</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue</source>
        <translation>Brasswick-Bericht: Überschrittene Rückgabetermine</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue or Due Within %1 Days</source>
        <translation>Brasswick-Bericht: Überschrittene oder in den nächsten %1 Tagen fällige Rückgabetermine</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>The day a key is due back</extracomment>
        <translation>Rückgabe bis</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>How many days after its due date a key is still out</extracomment>
        <translation>Tage überfällig</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3</source>
        <translation>%1   %2   Rückgabe bis: %3</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 day late</source>
        <translation>%1   %2   Rückgabe bis: %3   %4 Tag überfällig</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 days late</source>
        <translation>%1   %2   Rückgabe bis: %3   %4 Tage überfällig</translation>
    </message>
    <message>
        <source>No key still out is overdue or due within %1 days.</source>
        <translation>Bei keinem noch ausgegebenen Schlüssel ist der Rückgabetermin überschritten oder in den nächsten %1 Tagen fällig.</translation>
    </message>
    <message>
        <source>No key still out is overdue.</source>
        <translation>Bei keinem noch ausgegebenen Schlüssel ist der Rückgabetermin überschritten.</translation>
    </message>
</context>
<context>
    <name>OverviewCommand</name>
    <message>
        <source>--format needs text or csv.</source>
        <translation>--format braucht text oder csv.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geben Sie den Datenordner mit dem Schlüsselbuch an.</translation>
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
      die Schlüsselverwaltung auf einen Blick: ausgegebene Schlüssel,
      überschrittene Rückgabetermine, dieses Jahr verlorene oder gestohlene
      Schlüssel, Personen mit Schlüsseln, die in jedem der letzten 12 Monate
      aus- und zurückgegebenen Schlüssel mit den am Monatsende ausgegebenen
      und die 10 darin am häufigsten ausgegebenen Schlüssel; csv liefert eine
      Tabelle (Figure,Of,Value)
</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Brasswick report</source>
        <translation>Brasswick-Bericht</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>PeopleSearch</name>
    <message>
        <source>ID %1</source>
        <translation>Nr. %1</translation>
    </message>
</context>
<context>
    <name>PgConnection</name>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost (%2). Check the network, then try again.</source>
        <translation>Datenträger- oder Netzwerkfehler: Die Verbindung zum Schlüsselbuch %1 ist abgebrochen (%2). Prüfen Sie das Netzwerk und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Die gewünschten Änderungen wurden nicht ausgeführt, weil sie doppelte Werte im Index oder Primärschlüssel erzeugen würden.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Änderung nicht möglich; das Schlüsselbuch ist von einem anderen Benutzer gesperrt.</translation>
    </message>
    <message>
        <source>The register&apos;s server on %1 cancelled the work (%2).</source>
        <translation>Der Server des Schlüsselbuchs %1 hat die Arbeit abgebrochen (%2).</translation>
    </message>
    <message>
        <source>You do not have permission to do this on the register on %1: %2</source>
        <translation>Sie haben keine Berechtigung, dies im Schlüsselbuch %1 zu tun: %2</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Änderung nicht möglich. Das Schlüsselbuch ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Fehler in der Abfrage: %1</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Datenträger- oder Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>where the server runs, when it runs on this desk&apos;s own computer</extracomment>
        <translation>diesem Rechner</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the database, %2 the server&apos;s host, as in &quot;keys on db.example.org&quot;</extracomment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 is the user, %2 the database and server, as in &quot;clerk for keys on db.example.org&quot;</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1. The password goes in ~/.pgpass or PGPASSWORD, or is typed when asked.</source>
        <translation>Der Server hat die Verbindung zum Schlüsselbuch abgelehnt: %1. Das Passwort gehört in ~/.pgpass oder PGPASSWORD oder wird bei Nachfrage eingegeben.</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1.</source>
        <translation>Der Server hat die Verbindung zum Schlüsselbuch abgelehnt: %1.</translation>
    </message>
    <message>
        <source>Could not find the register&apos;s database: %1</source>
        <translation>Die Datenbank des Schlüsselbuchs wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Disk or network error: could not reach the register&apos;s server (%1).</source>
        <translation>Datenträger- oder Netzwerkfehler: Der Server des Schlüsselbuchs ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s password for %1 could not be made: %2</source>
        <translation>Das Server-Passwort für %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Das Schlüsselbuch wurde geschlossen.</translation>
    </message>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost while a change was being saved, so it may or may not have been saved. Look at the register again before you repeat it.</source>
        <translation>Datenträger- oder Netzwerkfehler: Die Verbindung zum Schlüsselbuch %1 ist abgebrochen, während eine Änderung gespeichert wurde; sie ist also vielleicht gespeichert, vielleicht auch nicht. Sehen Sie im Schlüsselbuch nach, bevor Sie sie wiederholen.</translation>
    </message>
    <message>
        <source>The register&apos;s server is reached over TLS and its certificate checked (sslmode=%1), but the root certificate to check it with is not there: %2. Put the certificate of the authority that signed the server&apos;s certificate in that file, or name the file with sslrootcert= in the server line of brasswick.conf.</source>
        <translation>Der Server des Schlüsselbuchs wird über TLS erreicht und sein Zertifikat geprüft (sslmode=%1), aber das Stammzertifikat, mit dem es geprüft wird, fehlt: %2. Legen Sie das Zertifikat der Zertifizierungsstelle, die das Zertifikat des Servers signiert hat, in diese Datei, oder nennen Sie die Datei mit sslrootcert= in der Server-Zeile von brasswick.conf.</translation>
    </message>
    <message>
        <source>Disk or network error: the register&apos;s servers answer, but none of them takes changes now: they are standbys, and no primary is there (one may be taking over). Try again in a moment. (%1)</source>
        <translation>Datenträger- oder Netzwerkfehler: Die Server des Schlüsselbuchs antworten, aber keiner von ihnen nimmt jetzt Änderungen an: Es sind Standby-Server, und kein Primärserver ist da (einer übernimmt vielleicht gerade). Versuchen Sie es gleich noch einmal. (%1)</translation>
    </message>
</context>
<context>
    <name>ReceiptReport</name>
    <message>
        <source>Key: %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message>
        <source>Opens: (nothing recorded)</source>
        <translation>Schließbereiche: (nichts erfasst)</translation>
    </message>
    <message>
        <source>Opens:</source>
        <translation>Schließbereiche:</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Ausgabe: %1</translation>
    </message>
    <message>
        <source>(no date recorded)</source>
        <translation>(kein Datum erfasst)</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Rückgabe: %1</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the key office</source>
        <translation>Rückgabequittung: Exemplar für die Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the holder</source>
        <translation>Rückgabequittung: Exemplar für den Inhaber</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the key office</source>
        <translation>Schlüsselquittung: Exemplar für die Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the holder</source>
        <translation>Schlüsselquittung: Exemplar für den Inhaber</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Inhaber: %1</translation>
    </message>
    <message>
        <source>Returned by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Zurückgegeben vom Inhaber: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Received by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Entgegengenommen von: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Received by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Empfangen durch den Inhaber: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Issued by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Ausgegeben von: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Brasswick Key Return Receipt</source>
        <translation>Brasswick-Rückgabequittung</translation>
    </message>
    <message>
        <source>Brasswick Key Receipt</source>
        <translation>Brasswick-Schlüsselquittung</translation>
    </message>
    <message>
        <source>Page %d of %n</source>
        <extracomment>%d is the page number, %n the number of pages</extracomment>
        <translation>Seite %d von %n</translation>
    </message>
    <message>
        <source>cut here</source>
        <translation>hier abtrennen</translation>
    </message>
    <message>
        <source>Due back: %1</source>
        <extracomment>the day the holder must bring the key back</extracomment>
        <translation>Rückgabe bis: %1</translation>
    </message>
    <message>
        <source>Key: %1, copy No. %2</source>
        <extracomment>a key code and the number stamped on this copy of it</extracomment>
        <translation>Schlüssel: %1, Exemplar Nr. %2</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>&amp;Add Another</source>
        <translation>Speichern und &amp;neu</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Neu</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>This record has been deleted by another user.</source>
        <translation>Dieser Datensatz wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>The recordset has been closed.</source>
        <translation>Die Datensatzgruppe wurde geschlossen.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>Die Tabelle &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
    <message>
        <source>Cannot update. The recordset is read-only.</source>
        <translation>Änderung nicht möglich. Die Datensatzgruppe ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Another user changed this record while you were editing it, so your change was not saved. Save again to replace their change, or cancel to see it.</source>
        <translation>Ein anderer Benutzer hat diesen Datensatz geändert, während Sie ihn bearbeitet haben; Ihre Änderung wurde daher nicht gespeichert. Speichern Sie erneut, um seine Änderung zu ersetzen, oder brechen Sie ab, um sie anzusehen.</translation>
    </message>
</context>
<context>
    <name>RegisterRoles</name>
    <message>
        <source>Your role, %1, may not add or change people.</source>
        <translation>Ihre Rolle (%1) darf keine Personen anlegen oder ändern.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete people.</source>
        <translation>Ihre Rolle (%1) darf keine Personen löschen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not issue or return keys.</source>
        <translation>Ihre Rolle (%1) darf keine Schlüssel ausgeben oder zurücknehmen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete key assignments.</source>
        <translation>Ihre Rolle (%1) darf keine Schlüsselausgaben löschen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the key catalogue.</source>
        <translation>Ihre Rolle (%1) darf den Schlüsselbestand nicht ändern.</translation>
    </message>
    <message>
        <source>Your role, %1, may not import people or keys.</source>
        <translation>Ihre Rolle (%1) darf keine Personen oder Schlüssel importieren.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the receipt terms.</source>
        <translation>Ihre Rolle (%1) darf die Quittungsbedingungen nicht ändern.</translation>
    </message>
    <message>
        <source>Your role, %1, may not see the history of changes or back up the register.</source>
        <translation>Ihre Rolle (%1) darf den Änderungsverlauf nicht sehen und das Schlüsselbuch nicht sichern.</translation>
    </message>
    <message>
        <source>people</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>what keys open</source>
        <translation>Schließbereiche</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>Schlüsselausgaben</translation>
    </message>
    <message>
        <source>lost or stolen marks</source>
        <translation>Verlust- und Diebstahlvermerke</translation>
    </message>
    <message>
        <source>the receipt terms and other settings</source>
        <translation>die Quittungsbedingungen und andere Einstellungen</translation>
    </message>
    <message>
        <source>the register&apos;s counters</source>
        <translation>die Zähler des Schlüsselbuchs</translation>
    </message>
    <message>
        <source>the history of changes</source>
        <translation>den Änderungsverlauf</translation>
    </message>
    <message>
        <source>the register&apos;s version</source>
        <translation>die Version des Schlüsselbuchs</translation>
    </message>
    <message>
        <source>this part of the register</source>
        <translation>diesen Teil des Schlüsselbuchs</translation>
    </message>
    <message>
        <source>owner of the register</source>
        <translation>Eigentümer des Schlüsselbuchs</translation>
    </message>
    <message>
        <source>key administrator</source>
        <translation>Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>key clerk</source>
        <translation>Schlüsselausgabe</translation>
    </message>
    <message>
        <source>auditor</source>
        <extracomment>the register&apos;s role</extracomment>
        <translation>Revision</translation>
    </message>
    <message>
        <source>none on this register</source>
        <translation>keine in diesem Schlüsselbuch</translation>
    </message>
    <message>
        <source>You have no role on this register. Ask its administrator to give you one (key clerk, key administrator or auditor).</source>
        <translation>Sie haben keine Rolle in diesem Schlüsselbuch. Bitten Sie die Verwaltung des Schlüsselbuchs, Ihnen eine zuzuweisen (Schlüsselausgabe, Schlüsselverwaltung oder Revision).</translation>
    </message>
    <message>
        <source>Your role, %1, may not add %2.</source>
        <extracomment>%1 is the role, %2 what the role may not add to, such as &quot;key assignments&quot;</extracomment>
        <translation>Ihre Rolle (%1) darf %2 nicht anlegen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete %2.</source>
        <extracomment>%1 is the role, %2 what the role may not delete, such as &quot;key assignments&quot;</extracomment>
        <translation>Ihre Rolle (%1) darf %2 nicht löschen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not read %2.</source>
        <extracomment>%1 is the role, %2 what the role may not read, such as &quot;the history of changes&quot;</extracomment>
        <translation>Ihre Rolle (%1) darf %2 nicht lesen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change %2.</source>
        <extracomment>%1 is the role, %2 what the role may not change, such as &quot;people&quot;</extracomment>
        <translation>Ihre Rolle (%1) darf %2 nicht ändern.</translation>
    </message>
    <message>
        <source>the days keys are due back</source>
        <translation>die Rückgabetermine der Schlüssel</translation>
    </message>
    <message>
        <source>people&apos;s e-mail addresses</source>
        <translation>die E-Mail-Adressen der Personen</translation>
    </message>
    <message>
        <source>the reminders sent</source>
        <translation>die gesendeten Erinnerungen</translation>
    </message>
    <message>
        <source>Your role, %1, may not start key audits.</source>
        <translation>Ihre Rolle (%1) darf keine Schlüsselinventuren beginnen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not record what an audit found.</source>
        <translation>Ihre Rolle (%1) darf keine Befunde einer Inventur erfassen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not close key audits.</source>
        <translation>Ihre Rolle (%1) darf keine Schlüsselinventuren abschließen.</translation>
    </message>
    <message>
        <source>key audits</source>
        <translation>Schlüsselinventuren</translation>
    </message>
    <message>
        <source>what key audits found</source>
        <translation>die Befunde der Schlüsselinventuren</translation>
    </message>
    <message>
        <source>how many copies of keys were cut</source>
        <translation>die Anzahl angefertigter Schlüsselexemplare</translation>
    </message>
    <message>
        <source>master keys</source>
        <translation>Hauptschlüssel</translation>
    </message>
    <message>
        <source>the numbers of copies handed out</source>
        <translation>die Nummern ausgegebener Exemplare</translation>
    </message>
</context>
<context>
    <name>RegisterSchema</name>
    <message>
        <source>%1: the row counts differ</source>
        <translation>%1: Die Zeilenzahlen weichen ab</translation>
    </message>
    <message>
        <source>%1: row %2 differs</source>
        <translation>%1: Zeile %2 weicht ab</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Der Ordner &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; it has not been changed.</source>
        <translation>&apos;%1&apos; existiert bereits; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Not a Brasswick register: missing table %1</source>
        <translation>Kein Brasswick-Schlüsselbuch: Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>Settings holds %1 rows instead of one.</source>
        <translation>Settings enthält %1 Zeilen statt einer.</translation>
    </message>
    <message>
        <source>Counter %1 is %2 but %3 already uses %4.</source>
        <translation>Zähler %1 steht auf %2, aber %3 verwendet bereits %4.</translation>
    </message>
    <message>
        <source>%1 assignment of a person who does not exist: %2</source>
        <translation>%1 Ausgabe(n) an nicht vorhandene Personen: %2</translation>
    </message>
    <message>
        <source>%1 assignment of a key that does not exist: %2</source>
        <translation>%1 Ausgabe(n) nicht vorhandener Schlüssel: %2</translation>
    </message>
    <message>
        <source>%1 function of a key that does not exist: %2</source>
        <translation>%1 Schließbereich(e) nicht vorhandener Schlüssel: %2</translation>
    </message>
    <message>
        <source>%1 key code that is empty, too long or holds a double quote: %2</source>
        <translation>%1 Schlüsselnummer(n) leer, zu lang oder mit doppeltem Anführungszeichen: %2</translation>
    </message>
    <message>
        <source>%1 person without a name or with a name over 40 characters: %2</source>
        <translation>%1 Person(en) ohne Namen oder mit einem Namen über 40 Zeichen: %2</translation>
    </message>
    <message>
        <source>%1 function description over 75 characters: %2</source>
        <translation>%1 Schließbereich(e) mit über 75 Zeichen: %2</translation>
    </message>
    <message>
        <source>%1 assignment with a date that is not a date: %2</source>
        <translation>%1 Ausgabe(n) mit einem Datum, das kein Datum ist: %2</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>A journal left by an interrupted write lies beside the register; it needs recovery by a program that may write to it (open it once with Brasswick).</source>
        <translation>Neben dem Schlüsselbuch liegt ein Journal von einem unterbrochenen Schreibvorgang; es muss von einem Programm wiederhergestellt werden, das in das Schlüsselbuch schreiben darf (öffnen Sie es einmal mit Brasswick).</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <extracomment>%1 is SQLite&apos;s own account of the damage</extracomment>
        <translation>Beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>RegisterSummary</name>
    <message>
        <source>%1 person</source>
        <translation>%1 Person</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 Person</numerusform>
            <numerusform>%1 Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys</source>
        <translation>
            <numerusform>%1 Schlüssel</numerusform>
            <numerusform>%1 Schlüssel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key out</source>
        <translation>%1 Schlüssel ausgegeben</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys out</source>
        <translation>
            <numerusform>%1 Schlüssel ausgegeben</numerusform>
            <numerusform>%1 Schlüssel ausgegeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemindCommand</name>
    <message>
        <source>--within needs a number of days from 0 to %1.</source>
        <translation>--within braucht eine Anzahl Tage von 0 bis %1.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geben Sie den Datenordner mit dem Schlüsselbuch an.</translation>
    </message>
    <message>
        <source>Give --send, --pdf FILE or --dry-run.</source>
        <translation>Geben Sie --send, --pdf FILE oder --dry-run an.</translation>
    </message>
    <message>
        <source>%1 was reminded today already; --again reminds them once more.</source>
        <translation>%1 wurde heute bereits erinnert; --again erinnert noch einmal.</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: per Brief: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: per E-Mail: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Niemand hat einen Schlüssel, an den erinnert werden müsste.</translation>
    </message>
    <message>
        <source>no mail server is set: set one with brasswick-admin mail-server DIR HOST --sender ADDRESS.</source>
        <translation>Es ist kein Mailserver eingestellt: Stellen Sie mit brasswick-admin mail-server DIR HOST --sender ADDRESS einen ein.</translation>
    </message>
    <message>
        <source>no password for %1 on %2: put it in ~/.netrc, or run the command at a terminal.</source>
        <translation>Kein Passwort für %1 auf %2: Tragen Sie es in ~/.netrc ein oder führen Sie den Befehl an einem Terminal aus.</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: not sent: %3</source>
        <translation>%1 &lt;%2&gt;: nicht gesendet: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: sent: %3</source>
        <translation>%1 &lt;%2&gt;: gesendet: %3</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: letter: %2</source>
        <translation>%1: Brief: %2</translation>
    </message>
    <message>
        <source>%1: no e-mail address; needs a letter (--pdf): %2</source>
        <translation>%1: keine E-Mail-Adresse; braucht einen Brief (--pdf): %2</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give 1 to 65535.</source>
        <translation>&apos;%1&apos; ist kein Port: Geben Sie 1 bis 65535 an.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of security: give starttls, tls or none.</source>
        <translation>&apos;%1&apos; ist keine Verschlüsselungsart: Geben Sie starttls, tls oder none an.</translation>
    </message>
    <message>
        <source>No mail server is set.</source>
        <translation>Es ist kein Mailserver eingestellt.</translation>
    </message>
    <message>
        <source>%1 port %2 (%3), from %4</source>
        <translation>%1 Port %2 (%3), Absender %4</translation>
    </message>
    <message>
        <source>, user %1</source>
        <translation>, Benutzer %1</translation>
    </message>
    <message>
        <source>--sender needs the address reminders are sent from.</source>
        <translation>--sender braucht die Adresse, von der die Erinnerungen gesendet werden.</translation>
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
      je Person eine Erinnerung an jeden Schlüssel, den sie hat und dessen
      Rückgabetermin überschritten ist (oder, mit --within, der innerhalb von
      DAYS Tagen zurückgegeben werden muss), mit dem im Programm eingestellten
      Text (Schlüssel &gt; Erinnerungen senden):
      --send         per E-Mail an jede Person mit Adresse senden, über den
                     mit mail-server eingestellten Mailserver; das Passwort
                     des Logins kommt aus ~/.netrc oder einer Abfrage
      --pdf FILE     Briefe, je eine Seite oder mehr, für die Personen ohne
                     Adresse
      --dry-run      auflisten, wer woran und wie erinnert würde; nichts wird
                     gesendet oder erfasst
      --again        auch die Personen erinnern, die heute schon erinnert
                     wurden
      Jede gesendete oder gedruckte Erinnerung wird im Änderungsverlauf
      erfasst. Eine Nachricht, die der Server ablehnt, wird in der
      Standardfehlerausgabe genannt, nicht erfasst, und der Befehl endet mit
      dem Exit-Status 1.
  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]
                         [--security starttls|tls|none] [--user NAME]]
                         [--certificate FILE|none]
      zeigt oder setzt den Mailserver, über den die Erinnerungen gesendet
      werden (standardmäßig Port 587 mit STARTTLS, 465 mit tls); es wird
      kein Passwort gespeichert
      --certificate FILE  dem Server anhand seines eigenen Zertifikats oder
                     dem seiner Zertifizierungsstelle (PEM) vertrauen, im
                     Register für jeden Platz gespeichert; none: wieder
                     anhand der Zertifizierungsstellen des Systems
</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>, trusted by its own certificate</source>
        <translation>, vertraut anhand seines eigenen Zertifikats</translation>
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
        <translation>Guten Tag {name},

laut unseren Unterlagen haben Sie die folgenden Schlüssel, die zurückgegeben werden müssen:

{keys}

Bitte bringen Sie sie zur Schlüsselverwaltung zurück, oder teilen Sie uns mit, wenn Sie sie länger benötigen.

Die Schlüsselverwaltung, {date}</translation>
    </message>
    <message>
        <source>Keys due back</source>
        <translation>Fällige Rückgabe von Schlüsseln</translation>
    </message>
    <message>
        <source>%1: due back %2, %3 days late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back, %3 days</extracomment>
        <translation>%1: Rückgabe bis %2, %3 Tage überfällig</translation>
    </message>
    <message>
        <source>%1: due back %2</source>
        <extracomment>%1 a key and what it opens, %2 the day it is due back</extracomment>
        <translation>%1: Rückgabe bis %2</translation>
    </message>
    <message>
        <source>Brasswick Reminder of Keys Due Back</source>
        <translation>Brasswick-Erinnerung: Fällige Schlüsselrückgaben</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>%1: due back %2, 1 day late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back</extracomment>
        <translation>%1: Rückgabe bis %2, 1 Tag überfällig</translation>
    </message>
</context>
<context>
    <name>ReportCatalogue</name>
    <message>
        <source>The report catalogue shipped with the program is missing.</source>
        <translation>Der mit dem Programm gelieferte Berichtskatalog fehlt.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Öffnet</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Returned</source>
        <extracomment>The day a key was returned</extracomment>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Returned (Yes or No)</source>
        <translation>Zurückgegeben (Ja oder Nein)</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Tage ausgegeben</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Person Number</source>
        <translation>Personennummer</translation>
    </message>
    <message>
        <source>Assignment Number</source>
        <translation>Ausgabenummer</translation>
    </message>
    <message>
        <source>Keys the Person Holds Now</source>
        <translation>Schlüssel, die die Person jetzt hat</translation>
    </message>
    <message>
        <source>People Holding the Key Now</source>
        <translation>Personen, die den Schlüssel jetzt haben</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren oder gestohlen</translation>
    </message>
    <message>
        <source>Held Now (Yes or No)</source>
        <translation>Jetzt ausgegeben (Ja oder Nein)</translation>
    </message>
    <message>
        <source>Keys Held Now</source>
        <translation>Schlüssel jetzt</translation>
    </message>
    <message>
        <source>Keys Ever Issued</source>
        <translation>Schlüssel je ausgegeben</translation>
    </message>
    <message>
        <source>Holds Keys Now (Yes or No)</source>
        <translation>Hat jetzt Schlüssel (Ja oder Nein)</translation>
    </message>
    <message>
        <source>Last Key Issued</source>
        <translation>Letzte Schlüsselausgabe</translation>
    </message>
    <message>
        <source>Function Number</source>
        <extracomment>The number of a thing a key opens</extracomment>
        <translation>Schließbereich-Nr.</translation>
    </message>
    <message>
        <source>People Holding It Now</source>
        <translation>Personen, die ihn jetzt haben</translation>
    </message>
    <message>
        <source>Times Issued</source>
        <translation>Anzahl Ausgaben</translation>
    </message>
    <message>
        <source>Out Now (Yes or No)</source>
        <translation>Jetzt ausgegeben (Ja oder Nein)</translation>
    </message>
    <message>
        <source>Last Issued</source>
        <translation>Zuletzt ausgegeben</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--report needs a report number from 1 to 7.</source>
        <translation>--report braucht eine Berichtsnummer von 1 bis 7.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a report number: give 1 to 7.</source>
        <translation>&apos;%1&apos; ist keine Berichtsnummer: Geben Sie 1 bis 7 an.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID.</source>
        <translation>--person braucht die ID einer Person.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a person&apos;s ID.</source>
        <translation>&apos;%1&apos; ist keine ID einer Person.</translation>
    </message>
    <message>
        <source>--key needs a key code.</source>
        <translation>--key braucht eine Schlüsselnummer.</translation>
    </message>
    <message>
        <source>--overdue needs a number of days.</source>
        <translation>--overdue braucht eine Anzahl von Tagen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: give 0 to %2.</source>
        <translation>&apos;%1&apos; ist keine Anzahl von Tagen: Geben Sie 0 bis %2 an.</translation>
    </message>
    <message>
        <source>--format needs file, list or table.</source>
        <translation>--format braucht file, list oder table.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: give file, list or table.</source>
        <translation>&apos;%1&apos; ist kein Format: Geben Sie file, list oder table an.</translation>
    </message>
    <message>
        <source>-o is given twice.</source>
        <translation>-o ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>--pdf is given twice.</source>
        <translation>--pdf ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geben Sie den Datenordner mit dem Schlüsselbuch an.</translation>
    </message>
    <message>
        <source>--pdf and -o cannot both go to standard output.</source>
        <translation>--pdf und -o können nicht beide zur Standardausgabe gehen.</translation>
    </message>
    <message>
        <source>The file form has no pages: give --format list or table with --pdf.</source>
        <translation>Die Dateiform hat keine Seiten: Geben Sie mit --pdf --format list oder table an.</translation>
    </message>
    <message>
        <source>there is no person with the ID %1.</source>
        <translation>Es gibt keine Person mit der ID %1.</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>Es gibt keinen Schlüssel &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>--within needs a number of days.</source>
        <translation>--within braucht eine Anzahl von Tagen.</translation>
    </message>
    <message>
        <source>--within goes with --due.</source>
        <translation>--within gehört zu --due.</translation>
    </message>
    <message>
        <source>--impact needs a key code.</source>
        <translation>--impact braucht eine Schlüsselnummer.</translation>
    </message>
    <message>
        <source>Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet and --impact CODE.</source>
        <translation>Geben Sie genau eine der Optionen --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet und --impact CODE an.</translation>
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
      führt einen Bericht auf dem Schlüsselbuch in DIR aus, wie das Menü
      „Berichte“:
      --report N     einer der sieben Standardberichte, 1 bis 7
      --person ID    der Bericht zu einer Person (ihre PeopleID)
      --key CODE     der Bericht zu einem Schlüssel
      --overdue DAYS die noch ausgegebenen Schlüssel, die vor mehr als DAYS
                     Tagen ausgegeben wurden, älteste zuerst (das Menü
                     schlägt 365 vor)
      --due          die noch ausgegebenen Schlüssel, deren Rückgabetermin
                     überschritten ist, früheste Termine zuerst; mit
                     --within DAYS auch die, die in den nächsten DAYS Tagen
                     zurückgegeben werden müssen
      --lost         die verlorenen oder gestohlenen Schlüssel, ihre
                     Schließbereiche und wer noch ein Exemplar hat
      --cabinet      die Schlüssel, deren Exemplare gezählt werden:
                     angefertigt, ausgegeben, verloren oder gestohlen und im
                     Schlüsselschrank
      --impact CODE  was der Verlust des Schlüssels kostet: die Schlösser, die er
                     öffnet, selbst oder als Hauptschlüssel, die Schlüssel, die
                     sie öffnen, und wer diese hat
      --format F     die Form für --pdf: table (Standard) oder list
      --dates, --no-dates        Ausgabedaten zeigen (Standard: zeigen)
      --returned, --no-returned  zurückgegebene Schlüssel zeigen
                                 (Standard: weglassen)
      -o FILE        den Text der Dateiform nach FILE schreiben statt zur
                     Standardausgabe
      --pdf FILE     den Bericht wie in der Vorschau als PDF-Datei schreiben;
                     die Standardausgabe bleibt dann leer, außer mit -o
      FILE darf - für die Standardausgabe, ein Gerät oder eine Pipe sein, in
      die hineingeschrieben wird; eine Datei wird erst ersetzt, wenn sie
      vollständig geschrieben ist.
</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>List the keys that have been out for more than how many days?</source>
        <translation>Nach wie vielen Tagen gilt ein ausgegebener Schlüssel als überfällig?</translation>
    </message>
    <message>
        <source>Keys Out Too Long</source>
        <translation>Überfällige Schlüssel</translation>
    </message>
    <message>
        <source>Please enter a whole number of days from 0 to %1, such as %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl von Tagen zwischen 0 und %1 ein, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>This key&apos;s record has been deleted by another user of the register, so there is no receipt to print.</source>
        <translation>Der Datensatz dieses Schlüssels wurde von einem anderen Benutzer des Schlüsselbuchs gelöscht; es gibt daher keine Quittung zu drucken.</translation>
    </message>
</context>
<context>
    <name>ReportDesign</name>
    <message>
        <source>Brasswick Report</source>
        <translation>Brasswick-Bericht</translation>
    </message>
</context>
<context>
    <name>ReportSink</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>%1 is a person&apos;s name or a key&apos;s code repeated at the top of a page, where the rows about them go on from the page before</extracomment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
</context>
<context>
    <name>SaveToChosenFile</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>%1 could not be written to %2: %3</source>
        <extracomment>%1 names what was saved, such as &quot;The report&quot;; %3 is the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht nach %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>ServerRegister</name>
    <message>
        <source>The register&apos;s roles (key clerk, key administrator, auditor) cannot be made: the server&apos;s user %1 may not create roles. The register&apos;s owner needs that right (ALTER ROLE ... CREATEROLE) to create the register, or to open it once with this version of Brasswick.</source>
        <translation>Die Rollen des Schlüsselbuchs (Schlüsselausgabe, Schlüsselverwaltung, Revision) können nicht angelegt werden: Der Server-Benutzer %1 darf keine Rollen anlegen. Der Eigentümer des Schlüsselbuchs braucht dieses Recht (ALTER ROLE ... CREATEROLE), um das Schlüsselbuch anzulegen oder es einmal mit dieser Version von Brasswick zu öffnen.</translation>
    </message>
    <message>
        <source>The register on %1 was made by a newer version of Brasswick (tables version %2); this version reads up to %3.</source>
        <translation>Das Schlüsselbuch %1 wurde mit einer neueren Version von Brasswick angelegt (Tabellenversion %2); diese Version liest bis %3.</translation>
    </message>
    <message>
        <source>You do not have permission to read &apos;%1&apos;.</source>
        <translation>Sie haben keine Berechtigung, &apos;%1&apos; zu lesen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no server: it needs a line &quot;server=&quot; under [register].</source>
        <translation>&apos;%1&apos; nennt keinen Server: Die Datei braucht eine Zeile &quot;server=&quot; unter [register].</translation>
    </message>
    <message>
        <source>The server&apos;s address must not carry a password: put it in ~/.pgpass or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>Die Adresse des Servers darf kein Passwort enthalten: Tragen Sie es in ~/.pgpass oder PGPASSWORD ein, oder geben Sie es ein, wenn Brasswick danach fragt.</translation>
    </message>
    <message>
        <source>The server&apos;s address must be one line that is not empty.</source>
        <translation>Die Adresse des Servers muss aus einer Zeile bestehen, die nicht leer ist.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The database %1 is not empty; a register is only created in an empty database, and nothing was changed.</source>
        <translation>Die Datenbank %1 ist nicht leer; ein Schlüsselbuch wird nur in einer leeren Datenbank angelegt, und es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The register in %1 is on a server already (%2).</source>
        <translation>Das Schlüsselbuch in %1 liegt bereits auf einem Server (%2).</translation>
    </message>
    <message>
        <source>The copy on the server differs from the register file (%1); nothing was changed.</source>
        <translation>Die Kopie auf dem Server weicht von der Schlüsselbuch-Datei ab (%1); es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The register is on the server now, but &apos;%1&apos; could not be renamed; remove it by hand so that nobody mistakes it for the register.</source>
        <translation>Das Schlüsselbuch liegt jetzt auf dem Server, aber &apos;%1&apos; konnte nicht umbenannt werden; entfernen Sie die Datei von Hand, damit niemand sie für das Schlüsselbuch hält.</translation>
    </message>
    <message>
        <source>A register file has no users of its own: whoever may write the file may do everything. Move the register to a server (brasswick-admin migrate) to give people roles.</source>
        <translation>Eine Schlüsselbuch-Datei hat keine eigenen Benutzer: Wer die Datei schreiben darf, darf alles. Verlegen Sie das Schlüsselbuch auf einen Server (brasswick-admin migrate), um Personen Rollen zu geben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a user&apos;s name on the server: a name has 1 to 63 bytes.</source>
        <translation>&apos;%1&apos; kann kein Benutzername auf dem Server sein: Ein Name hat 1 bis 63 Bytes.</translation>
    </message>
    <message>
        <source>%1 owns the register and may do everything already.</source>
        <translation>%1 ist Eigentümer des Schlüsselbuchs und darf bereits alles.</translation>
    </message>
    <message>
        <source>%1 is the name of one of the register&apos;s roles, not of a user.</source>
        <translation>%1 ist der Name einer Rolle des Schlüsselbuchs, nicht eines Benutzers.</translation>
    </message>
    <message>
        <source>The database %1 holds no Brasswick register: it has no table %2.</source>
        <translation>Die Datenbank %1 enthält kein Brasswick-Schlüsselbuch: Die Tabelle %2 fehlt.</translation>
    </message>
    <message>
        <source>The register on %1 was made by an earlier version of Brasswick. Its owner, %2, must open it once with this version to bring it up to date; ask them to. Until then it cannot be used from this version.</source>
        <translation>Das Schlüsselbuch %1 wurde mit einer älteren Version von Brasswick angelegt. Der Eigentümer, %2, muss es einmal mit dieser Version öffnen, um es auf den neuesten Stand zu bringen; bitten Sie ihn oder sie darum. Bis dahin kann es mit dieser Version nicht verwendet werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password in its server line. A password is never kept in a file that others may read, so it was not used: take it out of the file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>&apos;%1&apos; enthält in der Server-Zeile ein Passwort. Ein Passwort wird nie in einer Datei aufbewahrt, die andere lesen dürfen, deshalb wurde es nicht verwendet: Entfernen Sie es aus der Datei und tragen Sie es in ~/.pgpass (Modus 0600) oder PGPASSWORD ein, oder geben Sie es ein, wenn Brasswick danach fragt.</translation>
    </message>
    <message>
        <source>%1 is one of the server&apos;s own roles, not a user: it cannot be given a role on the register.</source>
        <translation>%1 ist eine der eigenen Rollen des Servers, kein Benutzer, und kann keine Rolle im Schlüsselbuch erhalten.</translation>
    </message>
    <message>
        <source>%1 is a superuser of the server and may do everything already; it is not given a role on the register.</source>
        <translation>%1 ist Superuser des Servers und darf bereits alles; daher erhält er keine Rolle im Schlüsselbuch.</translation>
    </message>
    <message>
        <source>%1 cannot log in to the server: it is a group of users, not a user. Give the role to each of its users instead.</source>
        <translation>%1 kann sich nicht am Server anmelden: Es ist eine Gruppe von Benutzern, kein Benutzer. Geben Sie die Rolle stattdessen jedem Benutzer dieser Gruppe.</translation>
    </message>
    <message>
        <source>%1 owns a database on the server; the owner of a database is not given a role on the register. Give the role to a login of its own.</source>
        <translation>%1 ist Eigentümer einer Datenbank auf dem Server; der Eigentümer einer Datenbank erhält keine Rolle im Schlüsselbuch. Geben Sie die Rolle einem eigens dafür angelegten Login.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password.</source>
        <translation>%1 hat bereits ein Login auf dem Server, und andere Datenbanken verwenden es womöglich: Dessen Passwort bleibt unverändert. Um das Passwort zu ersetzen, geben Sie --reset-password statt --password an.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Could not read; the register is locked by another user.</source>
        <translation>Lesen nicht möglich; das Schlüsselbuch ist von einem anderen Benutzer gesperrt.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Änderung nicht möglich; das Schlüsselbuch ist von einem anderen Benutzer gesperrt.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Die gewünschten Änderungen wurden nicht ausgeführt, weil sie doppelte Werte im Index oder Primärschlüssel erzeugen würden.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged.</source>
        <translation>Das Schlüsselbuch &apos;%1&apos; ist beschädigt.</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Änderung nicht möglich. Das Schlüsselbuch ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Datenträger- oder Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Fehler in der Abfrage: %1</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Das Schlüsselbuch wurde geschlossen.</translation>
    </message>
    <message>
        <source>Only a register file can do this.</source>
        <translation>Das geht nur mit einer Schlüsselbuch-Datei.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; holds a change that a program left half-done when it stopped, and this copy may not write to the file to undo it. Open the register once where the file may be written.</source>
        <translation>Das Schlüsselbuch &apos;%1&apos; enthält eine Änderung, die ein Programm halb fertig zurückließ, als es anhielt, und diese Kopie darf die Datei nicht schreiben, um sie rückgängig zu machen. Öffnen Sie das Schlüsselbuch einmal dort, wo die Datei geschrieben werden darf.</translation>
    </message>
</context>
<context>
    <name>StandardReports</name>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Schließbereich</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys and Functions</source>
        <translation>Brasswick-Bericht: Schlüssel und Schließbereiche</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys, Functions and People</source>
        <translation>Brasswick-Bericht: Schlüssel, Schließbereiche und Personen</translation>
    </message>
    <message>
        <source>Brasswick Report of People and Keys</source>
        <translation>Brasswick-Bericht: Personen und Schlüssel</translation>
    </message>
    <message>
        <source>Brasswick Report of People, Keys and Functions</source>
        <translation>Brasswick-Bericht: Personen, Schlüssel und Schließbereiche</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions and Keys</source>
        <translation>Brasswick-Bericht: Schließbereiche und Schlüssel</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions, Keys and People</source>
        <translation>Brasswick-Bericht: Schließbereiche, Schlüssel und Personen</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Ausgabe: %1</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Rückgabe: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Functions</source>
        <translation>Schließbereiche von %1</translation>
    </message>
    <message>
        <source>%1&apos;s Owners</source>
        <translation>Inhaber von %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Bemerkungen: %1</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates shown.</source>
        <translation>Mit zurückgegebenen Schlüsseln; mit Ausgabedatum.</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates not shown.</source>
        <translation>Mit zurückgegebenen Schlüsseln; ohne Ausgabedatum.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates shown.</source>
        <translation>Ohne zurückgegebene Schlüssel; mit Ausgabedatum.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates not shown.</source>
        <translation>Ohne zurückgegebene Schlüssel; ohne Ausgabedatum.</translation>
    </message>
    <message>
        <source>Brasswick Report for %1</source>
        <translation>Brasswick-Bericht für %1</translation>
    </message>
    <message>
        <source>%1&apos;s Keys:</source>
        <translation>Schlüssel von %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Comments:</source>
        <translation>Bemerkungen zu %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Functions:</source>
        <translation>Schließbereiche von %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Owners:</source>
        <translation>Inhaber von %1:</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <extracomment>the day a key must be back</extracomment>
        <translation>Rückgabe bis: %1</translation>
    </message>
    <message>
        <source>%1 Opens as a Master Key:</source>
        <translation>%1 öffnet als Hauptschlüssel:</translation>
    </message>
    <message>
        <source>%1  (through %2)</source>
        <extracomment>what a master key opens, and the key it masters that opens it</extracomment>
        <translation>%1  (über %2)</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <extracomment>a master key that opens the function through a key it masters</extracomment>
        <translation>%1  (Hauptschlüssel)</translation>
    </message>
</context>
<context>
    <name>TagsCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf braucht einen Dateinamen oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>--keys needs key codes, separated by commas.</source>
        <translation>--keys braucht Schlüsselnummern, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>--barcode needs code128 or qr.</source>
        <translation>--barcode braucht code128 oder qr.</translation>
    </message>
    <message>
        <source>--sheet needs one of: %1.</source>
        <translation>--sheet braucht eines von: %1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geben Sie das Datenverzeichnis an, das das Schlüsselbuch enthält.</translation>
    </message>
    <message>
        <source>Give --pdf FILE.</source>
        <translation>Geben Sie --pdf FILE an.</translation>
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
      Schlüsselanhänger als PDF: die Nummer jedes Schlüssels als Text und als
      Barcode (standardmäßig Code 128), nie seine Schließbereiche; alle
      Schlüssel nach Nummer, außer --keys nennt einige, auf Etikettenbögen:
      %1 (standardmäßig der erste)
</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>es gibt keinen Schlüssel „%1“.</translation>
    </message>
    <message>
        <source>the register holds no key.</source>
        <translation>das Schlüsselbuch enthält keinen Schlüssel.</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) written to %1</source>
        <translation>
            <numerusform>%n Anhänger in %1 geschrieben</numerusform>
            <numerusform>%n Anhänger in %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalPassword</name>
    <message>
        <source>Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Das Passwort wurde nicht akzeptiert. Passwort für %1: </translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the rest of the file is: the file mixes two encodings. Save it again as UTF-8 and import it again.</source>
        <translation>Zeile %1 enthält das Byte 0x%2, das kein UTF-8 ist, obwohl der Rest der Datei UTF-8 ist: Die Datei mischt zwei Kodierungen. Speichern Sie sie erneut als UTF-8 und importieren Sie sie noch einmal.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is neither UTF-8 nor Windows-1252: the file is not in an encoding the program can read.</source>
        <translation>Zeile %1 enthält das Byte 0x%2, das weder UTF-8 noch Windows-1252 ist: Die Datei hat keine Kodierung, die das Programm lesen kann.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the file says it is UTF-8. Save it again as UTF-8 and import it again.</source>
        <translation>Zeile %1 enthält das Byte 0x%2, das kein UTF-8 ist, obwohl die Datei angibt, UTF-8 zu sein. Speichern Sie sie erneut als UTF-8 und importieren Sie sie noch einmal.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes or is mostly control characters. A spreadsheet must be saved as CSV (comma-separated values) to be imported.</source>
        <translation>Dies ist keine Textdatei: Sie enthält NUL-Bytes oder besteht überwiegend aus Steuerzeichen. Eine Tabelle muss als CSV (kommagetrennte Werte) gespeichert werden, damit sie importiert werden kann.</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>Geben Sie den Ordner des Schlüsselbuchs an.</translation>
    </message>
    <message>
        <source>%1 needs a CSV file.</source>
        <translation>%1 braucht eine CSV-Datei.</translation>
    </message>
    <message>
        <source>--columns needs a list of column numbers, such as 2,1,3.</source>
        <translation>--columns braucht eine Liste von Spaltennummern, etwa 2,1,3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood.</source>
        <translation>&apos;%1&apos; wird nicht verstanden.</translation>
    </message>
    <message>
        <source>give --people FILE or --keys FILE.</source>
        <translation>Geben Sie --people FILE oder --keys FILE an.</translation>
    </message>
    <message>
        <source>--columns needs %1 column numbers from 1, or 0 for none, such as %2.</source>
        <translation>--columns braucht %1 Spaltennummern ab 1, oder 0 für keine, etwa %2.</translation>
    </message>
    <message>
        <source>--header goes with --columns; without them the columns are taken from the first row&apos;s names.</source>
        <translation>--header gehört zu --columns; ohne sie werden die Spalten anhand der Namen in der ersten Zeile bestimmt.</translation>
    </message>
    <message>
        <source>--columns names column %1, but the file has only %2 column.</source>
        <translation>--columns nennt Spalte %1, aber die Datei hat nur %2 Spalte.</translation>
    </message>
    <message numerus="yes">
        <source>--columns names column %1, but the file has only %n columns.</source>
        <translation>
            <numerusform>--columns nennt Spalte %1, aber die Datei hat nur %n Spalte.</numerusform>
            <numerusform>--columns nennt Spalte %1, aber die Datei hat nur %n Spalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the people to %1</source>
        <translation>Personen nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Wrote the keys to %1</source>
        <translation>Schlüssel nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Wrote the assignments to %1</source>
        <translation>Schlüsselausgaben nach %1 geschrieben</translation>
    </message>
    <message>
        <source>line %1: not imported: %2</source>
        <translation>Zeile %1: nicht importiert: %2</translation>
    </message>
    <message>
        <source>line %1: skipped, %2: duplicate: %3</source>
        <translation>Zeile %1: übersprungen, %2: doppelt: %3</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and one of --people, --keys or --assignments.</source>
        <translation>Geben Sie den Ordner des Schlüsselbuchs und eine der Optionen --people, --keys oder --assignments an.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the first row of %1 looks like column names (%2), but none of them is a name the import knows. It knows:
%4
Name the file&apos;s column for each field with --columns (such as %3), and add --header to leave out the first row.</source>
        <extracomment>%1 is the file, %2 its first row&apos;s cells; the lines after it list the names known, then %3 is an example such as 2,1,0</extracomment>
        <translation>die erste Zeile von %1 sieht wie Spaltennamen aus (%2), aber keiner davon ist ein Name, den der Import kennt. Er kennt:
%4
Geben Sie mit --columns die Spalte der Datei für jedes Feld an (etwa %3), und fügen Sie --header hinzu, um die erste Zeile auszulassen.</translation>
    </message>
    <message>
        <source>--columns needs 3 column numbers from 1, or 0 for none, and a fourth for the e-mail address if the file has one, such as 2,1,0 or 2,1,0,3.</source>
        <translation>--columns braucht 3 Spaltennummern ab 1, oder 0 für keine, und eine vierte für die E-Mail-Adresse, wenn die Datei eine hat, etwa 2,1,0 oder 2,1,0,3.</translation>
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
        <translation>  brasswick-admin import DIR (--people FILE | --keys FILE) [Optionen]
                                           Personen oder Schlüssel mit ihren
                                           Schließbereichen aus einer CSV-Datei
                                           in einer Transaktion hinzufügen
      --columns LIST die Spalte der Datei für jedes Feld, ab 1 gezählt, 0 für
                     keine: Vorname, Nachname, Bemerkungen und, wenn die Datei
                     sie hat, E-Mail-Adresse (etwa 2,1,0 oder 2,1,0,3) oder
                     Schlüsselnummer, Schließbereich (etwa 1,2); sonst wählen
                     die Namen in der ersten Zeile sie aus
      --header       mit --columns: Die erste Zeile enthält Namen, keine Daten
      --duplicates   auch Personen hinzufügen, deren Namen schon im
                     Schlüsselbuch stehen
  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]
                                           sie als CSV (UTF-8, RFC 4180) nach
                                           FILE (- für die Standardausgabe, ein
                                           Gerät oder eine Pipe) oder zur
                                           Standardausgabe schreiben
</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>CSV-Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The export</source>
        <translation>Der Export</translation>
    </message>
</context>
<context>
    <name>UserCommand</name>
    <message>
        <source>%1 needs the user&apos;s name.</source>
        <extracomment>%1 is the command word add or remove</extracomment>
        <translation>%1 braucht den Namen des Benutzers.</translation>
    </message>
    <message>
        <source>--role is clerk, admin or auditor; &apos;%1&apos; is none of them.</source>
        <translation>--role ist clerk, admin oder auditor; &apos;%1&apos; ist nichts davon.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1&apos; wird nicht verstanden (oder ist doppelt angegeben).</translation>
    </message>
    <message>
        <source>add needs --role clerk, admin or auditor.</source>
        <translation>add braucht --role clerk, admin oder auditor.</translation>
    </message>
    <message>
        <source>%1&apos;s new login</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>das neue Login von %1</translation>
    </message>
    <message>
        <source>%1&apos;s new login, once more</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>das neue Login von %1, noch einmal</translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>Die beiden Passwörter stimmen nicht überein; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 has the role %2 now.</source>
        <translation>%1 hat jetzt die Rolle %2.</translation>
    </message>
    <message>
        <source>%1 has no role on this register.</source>
        <translation>%1 hat keine Rolle in diesem Schlüsselbuch.</translation>
    </message>
    <message>
        <source>%1 has no role on this register now.</source>
        <translation>%1 hat jetzt keine Rolle mehr in diesem Schlüsselbuch.</translation>
    </message>
    <message>
        <source>give --password for a new login or --reset-password to replace a login&apos;s password, not both.</source>
        <translation>Geben Sie --password für ein neues Login oder --reset-password zum Ersetzen des Passworts eines Logins an, nicht beides.</translation>
    </message>
    <message>
        <source>no password was typed (a password is asked for on a terminal); nothing was changed.</source>
        <translation>Es wurde kein Passwort eingegeben (nach einem Passwort wird am Terminal gefragt); es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password; nothing was changed.</source>
        <translation>%1 hat bereits ein Login auf dem Server, und andere Datenbanken verwenden es womöglich: Dessen Passwort bleibt unverändert. Um das Passwort zu ersetzen, geben Sie --reset-password statt --password an; es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and add, remove, list or repair.</source>
        <translation>Geben Sie den Ordner des Schlüsselbuchs und add, remove, list oder repair an.</translation>
    </message>
    <message>
        <source>%1 takes nothing more.</source>
        <extracomment>%1 is the command word list or repair</extracomment>
        <translation>%1 erwartet keine weiteren Angaben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not add, remove, list or repair.</source>
        <translation>&apos;%1&apos; ist weder add noch remove noch list noch repair.</translation>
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
      wer an einem Schlüsselbuch auf einem Server arbeiten darf; der Server
      setzt jede Rolle durch: clerk (Schlüsselausgabe: Personen, Ausgabe und
      Rückgabe von Schlüsseln, Quittungen, Berichte), admin
      (Schlüsselverwaltung: alles) oder auditor (Revision: lesen und
      Berichte, einschließlich Änderungsverlauf). add gibt NAME die Rolle
      anstelle jeder anderen und legt das Server-Login NAME an, wenn es
      keines gibt; --password fragt am Terminal nach dem Passwort des neuen
      Logins; ein bereits vorhandenes Login behält sein Passwort (andere
      Datenbanken verwenden es womöglich), es sei denn, --reset-password
      verlangt, es zu ersetzen. Die eigenen Rollen des Servers, Gruppen,
      Superuser und Eigentümer von Datenbanken werden abgewiesen. remove
      nimmt die Rollen weg und lässt das Login bestehen. list zeigt den
      Eigentümer und jeden Benutzer, je eine Zeile: Name, Rolle, Rolle in
      Worten. repair legt die Rollen des Schlüsselbuchs neu an, wo sie dem
      Server fehlen (ein auf einem anderen Server wiederhergestelltes
      Schlüsselbuch), und nennt die Benutzer aus seinem Änderungsverlauf,
      die jetzt keine Rolle mehr darin haben. Eine Schlüsselbuch-Datei hat
      keine Benutzer.
</translation>
    </message>
    <message>
        <source>The register&apos;s roles are all there.</source>
        <translation>Die Rollen des Schlüsselbuchs sind alle vorhanden.</translation>
    </message>
    <message>
        <source>Made the register&apos;s roles again: %1.</source>
        <translation>Die Rollen des Schlüsselbuchs wurden neu angelegt: %1.</translation>
    </message>
    <message>
        <source>These users changed the register and have no role on it now; give each a login and a role (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</source>
        <translation>Diese Benutzer haben das Schlüsselbuch geändert und haben jetzt keine Rolle mehr darin; geben Sie jedem ein Login und eine Rolle (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</translation>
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
        <translation>Aufruf:
  brasswick-admin init DIR [--server URI]  ein leeres Schlüsselbuch
                                           DIR/brasswick.mdb anlegen
  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]
                                           ein Demo-Schlüsselbuch anlegen
      DIR wird angelegt, wenn nur der Ordner selbst fehlt; ein
      Berichtskatalog, der schon in DIR liegt, bleibt erhalten. Ein
      vorhandenes Schlüsselbuch wird nie überschrieben.
      --server URI  das Schlüsselbuch stattdessen auf einem PostgreSQL-Server
                    führen, in der leeren Datenbank, die ein
                    libpq-Verbindungsstring oder eine URI nennt
                    (postgresql://keys.example.org/brasswick); DIR erhält eine
                    brasswick.conf, die sie nennt. Passwörter kommen aus
                    ~/.pgpass, PGPASSWORD oder einer Abfrage, nie aus der URI.
  brasswick-admin migrate DIR --server URI die Schlüsselbuch-Datei in DIR auf
                                           eine leere Server-Datenbank
                                           verlegen: Jede Zeile wird in einer
                                           Transaktion kopiert und verglichen,
                                           DIR erhält eine brasswick.conf, und
                                           die Datei bleibt daneben erhalten
                                           als brasswick-migrated-DATE-TIME.mdb
  brasswick-admin check DIR                ein Schlüsselbuch auf Fehler prüfen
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
        <translation>  brasswick-admin --help                   dieser Text
Jeder Befehl, der ein Schlüsselbuch öffnet, wartet, solange eine andere Kopie
des Programms eine Sperre darauf hält, und versucht es dann erneut:
      --wait SECONDS  höchstens so lange warten (Standard 60), dann aufgeben
                      und melden, welche Sperre bestand
Exit-Status: 0 bei Erfolg, 1 wenn die Arbeit fehlschlug, 2 bei einer falschen
Befehlszeile.
</translation>
    </message>
    <message>
        <source>Created a demo register with %1 people and %2 keys: %3</source>
        <translation>Demo-Schlüsselbuch mit %1 Personen und %2 Schlüsseln angelegt: %3</translation>
    </message>
    <message>
        <source>Created an empty register: %1</source>
        <translation>Leeres Schlüsselbuch angelegt: %1</translation>
    </message>
    <message>
        <source>Kept the report catalogue already there: %1</source>
        <translation>Vorhandenen Berichtskatalog beibehalten: %1</translation>
    </message>
    <message>
        <source>Moved the register onto the server: %1</source>
        <translation>Schlüsselbuch auf den Server verlegt: %1</translation>
    </message>
    <message>
        <source>The register file is kept as %1</source>
        <translation>Die Schlüsselbuch-Datei bleibt erhalten als %1</translation>
    </message>
    <message>
        <source>The register is sound: %1</source>
        <translation>Das Schlüsselbuch ist in Ordnung: %1</translation>
    </message>
</context>
<context>
    <name>bw::AboutBox</name>
    <message>
        <source>About The Brasswick Program</source>
        <translation>Über das Programm Brasswick</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>Das Programm Brasswick</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Key control for organisations:</source>
        <extracomment>A line of its own; the next line ends the sentence</extracomment>
        <translation>Schlüsselverwaltung für Organisationen:</translation>
    </message>
    <message>
        <source>the keys, what they open, and who holds them.</source>
        <extracomment>Ends the sentence begun by &quot;Key control for organisations:&quot; on the line above</extracomment>
        <translation>die Schlüssel, ihre Schließbereiche und wer sie hat.</translation>
    </message>
    <message>
        <source>Made for Linux desktops with Qt and SQLite.</source>
        <translation>Entwickelt für Linux-Desktops mit Qt und SQLite.</translation>
    </message>
    <message>
        <source>Several desks may share one register.</source>
        <translation>Mehrere Arbeitsplätze können ein Schlüsselbuch gemeinsam nutzen.</translation>
    </message>
    <message>
        <source>For help, press F1 in any window.</source>
        <translation>Hilfe erhalten Sie in jedem Fenster mit F1.</translation>
    </message>
    <message>
        <source>The program&apos;s web page, %1</source>
        <translation>Die Webseite des Programms: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>bw::AddFunctionDialog</name>
    <message>
        <source>Add a Function</source>
        <translation>Schließbereich hinzufügen</translation>
    </message>
    <message>
        <source>Enter the Function Description to be Added</source>
        <translation>Beschreibung des neuen Schließbereichs eingeben</translation>
    </message>
    <message>
        <source>The function description cannot exceed 75 characters in length.  Add a separate function to store more information.</source>
        <translation>Die Beschreibung eines Schließbereichs darf höchstens 75 Zeichen lang sein. Legen Sie für weitere Angaben einen zusätzlichen Schließbereich an.</translation>
    </message>
    <message>
        <source>Function Description Too Long</source>
        <translation>Beschreibung zu lang</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so the function was not added.</source>
        <translation>Der Schlüssel %1 wurde von einem anderen Benutzer gelöscht; der Schließbereich wurde daher nicht hinzugefügt.</translation>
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
        <translation>Schließbereiche des Schlüssels</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Print &amp;receipt</source>
        <translation>&amp;Quittung drucken</translation>
    </message>
    <message>
        <source>Missing Date</source>
        <translation>Datum fehlt</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Schlüssel filtern</translation>
    </message>
    <message>
        <source>Type part of a key code</source>
        <translation>Teil einer Schlüsselnummer eingeben</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
</context>
<context>
    <name>bw::BackupDialog</name>
    <message>
        <source>Backup the Brasswick Database</source>
        <translation>Brasswick-Datenbank sichern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Keep &amp;dated copies</source>
        <translation>&amp;Datierte Kopien behalten</translation>
    </message>
    <message>
        <source>&amp;Newest copies kept</source>
        <translation>Anzahl &amp;behaltener Kopien</translation>
    </message>
    <message>
        <source>Choose the Folder for the Backup</source>
        <translation>Ordner für die Sicherung wählen</translation>
    </message>
    <message>
        <source>Folder (%1)</source>
        <extracomment>%1 is a folder the user chose to back up into</extracomment>
        <translation>Ordner (%1)</translation>
    </message>
    <message>
        <source>The register was backed up to %1 (%2).</source>
        <extracomment>%1 is the backup&apos;s file, %2 its size</extracomment>
        <translation>Das Schlüsselbuch wurde nach %1 gesichert (%2).</translation>
    </message>
    <message>
        <source>%1 older copies were removed, to keep the newest %2.</source>
        <translation>%1 ältere Kopien wurden entfernt, damit die neuesten %2 bleiben.</translation>
    </message>
    <message>
        <source>Backup could not be Performed.  Make sure a formatted disk is in the selected drive.</source>
        <translation>Die Sicherung konnte nicht durchgeführt werden. Prüfen Sie, ob ein formatierter Datenträger im gewählten Laufwerk liegt.</translation>
    </message>
    <message>
        <source>Select the drive or folder to which the database should be copied.</source>
        <translation>Wählen Sie das Laufwerk oder den Ordner, auf das bzw. in den die Datenbank kopiert werden soll.</translation>
    </message>
    <message>
        <source>A backup cannot go into the top folder of the system disk. Choose another drive or folder.</source>
        <translation>Eine Sicherung kann nicht in den obersten Ordner des Systemlaufwerks gehen. Wählen Sie ein anderes Laufwerk oder einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Choose the drive or folder for the backup.</source>
        <translation>Wählen Sie das Laufwerk oder den Ordner für die Sicherung.</translation>
    </message>
    <message>
        <source>Backing up the register to %1...</source>
        <translation>Das Schlüsselbuch wird nach %1 gesichert...</translation>
    </message>
</context>
<context>
    <name>bw::DateField</name>
    <message>
        <source>You must enter a valid date.</source>
        <translation>Sie müssen ein gültiges Datum eingeben.</translation>
    </message>
</context>
<context>
    <name>bw::DatePicker</name>
    <message>
        <source>Select Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Step the month</source>
        <translation>Monat wechseln</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Step the year</source>
        <translation>Jahr wechseln</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
</context>
<context>
    <name>bw::DeleteAssignmentDialog</name>
    <message>
        <source>Delete a Key</source>
        <translation>Schlüssel austragen</translation>
    </message>
    <message>
        <source>Select Key to Delete</source>
        <translation>Auszutragenden Schlüssel wählen</translation>
    </message>
    <message>
        <source>&amp;Add to Comments</source>
        <translation>In &amp;Bemerkungen vermerken</translation>
    </message>
    <message>
        <source>You must click on the key to be deleted so that it appears highlighted.</source>
        <translation>Sie müssen den auszutragenden Schlüssel anklicken, damit er markiert ist.</translation>
    </message>
    <message>
        <source>The key %1 is no longer assigned to this person: another user has deleted the assignment.</source>
        <translation>Der Schlüssel %1 ist dieser Person nicht mehr zugeordnet: Ein anderer Benutzer hat die Ausgabe gelöscht.</translation>
    </message>
</context>
<context>
    <name>bw::DueDateDialog</name>
    <message>
        <source>Change Due Date</source>
        <translation>Rückgabetermin ändern</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Schlüssel dieser Person</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Rückgabe bis</translation>
    </message>
    <message>
        <source>%1  (due %2)</source>
        <extracomment>a key code and the day it is due back</extracomment>
        <translation>%1  (Rückgabe bis %2)</translation>
    </message>
    <message>
        <source>You must click on the key whose due date changes so that it appears highlighted.</source>
        <translation>Sie müssen den Schlüssel anklicken, dessen Rückgabetermin sich ändert, damit er markiert ist.</translation>
    </message>
    <message>
        <source>The key has been returned or deleted by another user meanwhile.</source>
        <translation>Ein anderer Benutzer hat den Schlüssel inzwischen als zurückgegeben erfasst oder gelöscht.</translation>
    </message>
</context>
<context>
    <name>bw::HelpWindow</name>
    <message>
        <source>The help pages of Brasswick could not be found. They belong in the program&apos;s share/brasswick/help folder; reinstalling the program puts them back.</source>
        <translation>Die Hilfeseiten von Brasswick wurden nicht gefunden. Sie gehören in den Ordner share/brasswick/help des Programms; eine Neuinstallation des Programms stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The help pages could not be copied to %1.</source>
        <translation>Die Hilfeseiten konnten nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Brasswick Help</source>
        <translation>Brasswick-Hilfe</translation>
    </message>
    <message>
        <source>The help pages of Brasswick are damaged and cannot be shown (%1). Reinstalling the program puts them back.</source>
        <extracomment>%1 is what the help system says is wrong</extracomment>
        <translation>Die Hilfeseiten von Brasswick sind beschädigt und können nicht angezeigt werden (%1). Eine Neuinstallation des Programms stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Inhalt, Index und Suche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>The help pages are in English only.</source>
        <translation>Die Hilfeseiten gibt es nur auf Englisch.</translation>
    </message>
</context>
<context>
    <name>bw::HistoryPeriodDialog</name>
    <message>
        <source>History of Changes</source>
        <translation>Änderungsverlauf</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The first day of the period</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The last day of the period</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a date. Type a date such as %3, or leave the box empty.</source>
        <extracomment>%1 is the text typed, %2 the name of the box (From or To)</extracomment>
        <translation>&apos;%1&apos; im Feld %2 ist kein Datum. Geben Sie ein Datum wie %3 ein oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>The From day is after the To day. Please swap them.</source>
        <translation>Der Von-Tag liegt nach dem Bis-Tag. Bitte tauschen Sie die beiden.</translation>
    </message>
    <message>
        <source>the first</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: from the first change on</extracomment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>the last</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: up to the last change</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Changes from %1 to %2</source>
        <extracomment>%1 is a date or &quot;the first&quot;, %2 a date or &quot;the last&quot;</extracomment>
        <translation>Änderungen von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>bw::HistoryWindow</name>
    <message>
        <source>History - %1</source>
        <extracomment>%1 is a person&apos;s name or &quot;key&quot; and a key code</extracomment>
        <translation>Verlauf - %1</translation>
    </message>
    <message>
        <source>&amp;Changes, Newest First</source>
        <translation>Ä&amp;nderungen, neueste zuerst</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made from</extracomment>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Betrifft</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No change is recorded.</source>
        <translation>Keine Änderung verzeichnet.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>bw::ImportDialog</name>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>First Na&amp;me from</source>
        <translation>&amp;Vorname aus</translation>
    </message>
    <message>
        <source>&amp;Last Name from</source>
        <translation>&amp;Nachname aus</translation>
    </message>
    <message>
        <source>&amp;Comments from</source>
        <translation>&amp;Bemerkungen aus</translation>
    </message>
    <message>
        <source>&amp;Key Code from</source>
        <translation>&amp;Schlüsselnummer aus</translation>
    </message>
    <message>
        <source>&amp;Opens from</source>
        <translation>Schließbe&amp;reich aus</translation>
    </message>
    <message>
        <source>%1
%2, fields separated by %3</source>
        <translation>%1
%2, Felder getrennt durch %3</translation>
    </message>
    <message>
        <source>&amp;Start of the File</source>
        <translation>&amp;Dateianfang</translation>
    </message>
    <message>
        <source>The &amp;first row holds column names</source>
        <translation>Die &amp;erste Zeile enthält Spaltennamen</translation>
    </message>
    <message>
        <source>&amp;Rows (checked rows are imported)</source>
        <translation>&amp;Zeilen (angehakte Zeilen werden importiert)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Column %1 (such as %2)</source>
        <translation>Spalte %1 (z. B. %2)</translation>
    </message>
    <message>
        <source>Checking the rows: %1 of %2...</source>
        <translation>Zeilen werden geprüft: %1 von %2...</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 bad.</source>
        <translation>%1 neu, %2 doppelt, %3 fehlerhaft.</translation>
    </message>
    <message>
        <source>No row is checked, so there is nothing to import.</source>
        <translation>Keine Zeile ist angehakt, daher gibt es nichts zu importieren.</translation>
    </message>
    <message>
        <source>The first row of the file looks like column names (%1), but Brasswick does not know them.

Is the first row column names? Yes leaves it out, and you choose the column for each field below.</source>
        <translation>Die erste Zeile der Datei sieht wie Spaltennamen aus (%1), aber Brasswick kennt sie nicht.

Enthält die erste Zeile Spaltennamen? Ja lässt sie aus, und Sie wählen unten die Spalte für jedes Feld.</translation>
    </message>
    <message>
        <source>Importing the rows checked...</source>
        <translation>Die markierten Zeilen werden importiert...</translation>
    </message>
    <message>
        <source>&amp;E-mail Address from</source>
        <translation>E-&amp;Mail-Adresse aus</translation>
    </message>
</context>
<context>
    <name>bw::IssueKeyDialog</name>
    <message>
        <source>Issue a Key</source>
        <translation>Schlüsselausgabe</translation>
    </message>
    <message>
        <source>Select Key to Issue</source>
        <translation>Auszugebenden Schlüssel wählen</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Ausgabedatum</translation>
    </message>
    <message>
        <source>You need to click on the key to be issued so that it appears highlighted.</source>
        <translation>Sie müssen den auszugebenden Schlüssel anklicken, damit er markiert ist.</translation>
    </message>
    <message>
        <source>This person has been deleted by another user, so the key was not issued.</source>
        <translation>Diese Person wurde von einem anderen Benutzer gelöscht; der Schlüssel wurde daher nicht ausgegeben.</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so it was not issued.</source>
        <translation>Der Schlüssel %1 wurde von einem anderen Benutzer gelöscht und daher nicht ausgegeben.</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Rückgabe bis</translation>
    </message>
    <message>
        <source>The key cannot be due back before the day it is issued.</source>
        <translation>Der Rückgabetermin kann nicht vor dem Ausgabedatum liegen.</translation>
    </message>
    <message>
        <source>The register counts no copy of %1 in the cabinet: %2 cut, %3 out. One may have been handed back without being recorded.

Issue it anyway?</source>
        <translation>Laut Schlüsselbuch ist kein Exemplar von %1 im Schlüsselschrank: %2 angefertigt, %3 ausgegeben. Vielleicht wurde eines zurückgegeben, ohne dass es erfasst wurde.

Trotzdem ausgeben?</translation>
    </message>
    <message>
        <source>No Copy in the Cabinet</source>
        <translation>Kein Exemplar im Schlüsselschrank</translation>
    </message>
    <message>
        <source>Cop&amp;y No.</source>
        <extracomment>the number stamped on this copy of the key; may be left empty</extracomment>
        <translation>E&amp;xemplar-Nr.</translation>
    </message>
    <message>
        <source>Copy No. %1 of %2 is out already: check the number stamped on the key.</source>
        <translation>Exemplar Nr. %1 von %2 ist bereits ausgegeben: Prüfen Sie die auf dem Schlüssel eingeprägte Nummer.</translation>
    </message>
</context>
<context>
    <name>bw::KeyAuditWindow</name>
    <message>
        <source>back since %1</source>
        <extracomment>%1 is the day a key came back while the audit was under way</extracomment>
        <translation>seit %1 zurück</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Inhaber</translation>
    </message>
    <message>
        <source>Key Code</source>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>Key Audit</source>
        <translation>Schlüsselinventur</translation>
    </message>
    <message>
        <source>&amp;Audit</source>
        <translation>&amp;Inventur</translation>
    </message>
    <message>
        <source>S&amp;tart New Audit...</source>
        <translation>&amp;Neue Inventur beginnen...</translation>
    </message>
    <message>
        <source>&amp;Keys Out When It Started</source>
        <translation>&amp;Zu Beginn ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Seen</source>
        <translation>&amp;Gesehen</translation>
    </message>
    <message>
        <source>&amp;Not Seen</source>
        <translation>Nich&amp;t gesehen</translation>
    </message>
    <message>
        <source>Reported &amp;Lost</source>
        <translation>Als &amp;verloren gemeldet</translation>
    </message>
    <message>
        <source>Count in the Ca&amp;binet...</source>
        <translation>Im Schlüsselschran&amp;k zählen...</translation>
    </message>
    <message>
        <source>Confirmation S&amp;heets</source>
        <translation>B&amp;estätigungsbögen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>Cl&amp;ose Audit...</source>
        <translation>Inventur &amp;abschließen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1  %2, started %3, closed %4</source>
        <translation>%1  %2, begonnen am %3, abgeschlossen am %4</translation>
    </message>
    <message>
        <source>%1  %2, started %3</source>
        <translation>%1  %2, begonnen am %3</translation>
    </message>
    <message>
        <source>No audit yet: start one to check every key out.</source>
        <translation>Noch keine Inventur: Beginnen Sie eine, um jeden ausgegebenen Schlüssel zu prüfen.</translation>
    </message>
    <message>
        <source>What is the audit called? It covers every key out now.</source>
        <translation>Wie heißt die Inventur? Sie umfasst jeden jetzt ausgegebenen Schlüssel.</translation>
    </message>
    <message>
        <source>Audit of %1</source>
        <translation>Inventur vom %1</translation>
    </message>
    <message>
        <source>Click the keys whose finding you record so that they appear highlighted.</source>
        <translation>Klicken Sie die Schlüssel an, deren Befund Sie erfassen, damit sie markiert sind.</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Which key code was counted in the cabinet?</source>
        <translation>Welche Schlüsselnummer wurde im Schlüsselschrank gezählt?</translation>
    </message>
    <message>
        <source>How many copies of %1 are in the cabinet?</source>
        <translation>Wie viele Exemplare von %1 sind im Schlüsselschrank?</translation>
    </message>
    <message>
        <source>Please enter a whole number of copies, 0 or more.</source>
        <translation>Bitte geben Sie eine ganze Zahl von Exemplaren ein, 0 oder mehr.</translation>
    </message>
    <message>
        <source>There is no key %1 in the register.</source>
        <translation>Es gibt keinen Schlüssel %1 im Schlüsselbuch.</translation>
    </message>
    <message>
        <source>Close the audit %1? What it found can no longer be changed.</source>
        <translation>Inventur %1 abschließen? Ihre Befunde können danach nicht mehr geändert werden.</translation>
    </message>
</context>
<context>
    <name>bw::KeyByFunctionWindow</name>
    <message>
        <source>Find Key by Function</source>
        <translation>Schlüssel nach Schließbereich suchen</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Schließbereiche</translation>
    </message>
    <message>
        <source>Keys for Selected Function</source>
        <translation>Schlüssel für den gewählten Schließbereich</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no key functions defined in the database yet.</source>
        <translation>In der Datenbank sind noch keine Schließbereiche erfasst.</translation>
    </message>
    <message>
        <source>No Functions Found</source>
        <translation>Keine Schließbereiche gefunden</translation>
    </message>
    <message>
        <source>Enter the function to search for:</source>
        <translation>Geben Sie den gesuchten Schließbereich ein:</translation>
    </message>
    <message>
        <source>No matching function found</source>
        <translation>Kein passender Schließbereich gefunden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <translation>%1  (Hauptschlüssel)</translation>
    </message>
</context>
<context>
    <name>bw::KeyListModel</name>
    <message>
        <source>Key Code</source>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Öffnet</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>Copies of the key issued and not returned</extracomment>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <translation>Im Schrank</translation>
    </message>
</context>
<context>
    <name>bw::KeyListPanel</name>
    <message>
        <source>Filter by code or what a key opens</source>
        <translation>Nach Nummer oder Geöffnetem filtern</translation>
    </message>
    <message>
        <source>Filter keys</source>
        <translation>Schlüssel filtern</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>bw::KeyTagsDialog</name>
    <message>
        <source>Key Tags</source>
        <translation>Schlüsselanhänger</translation>
    </message>
    <message>
        <source>&amp;Keys to Tag</source>
        <translation>Sch&amp;lüssel</translation>
    </message>
    <message>
        <source>Type or scan part of a key code</source>
        <translation>Teil einer Schlüsselnummer eingeben oder scannen</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Schlüssel filtern</translation>
    </message>
    <message>
        <source>Tick &amp;All Shown</source>
        <translation>&amp;Alle angezeigten ankreuzen</translation>
    </message>
    <message>
        <source>&amp;Untick All</source>
        <translation>Alle Häkchen &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Barcode</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Label &amp;Sheet</source>
        <translation>Etike&amp;ttenbogen</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n Anhänger</numerusform>
            <numerusform>%n Anhänger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n Bogen</numerusform>
            <numerusform>%n Bögen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick the keys to make tags for.</source>
        <translation>Kreuzen Sie die Schlüssel an, für die Anhänger entstehen sollen.</translation>
    </message>
    <message>
        <source>Save Key Tags as PDF</source>
        <translation>Schlüsselanhänger als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Drawing the tags...</source>
        <translation>Die Anhänger werden gezeichnet...</translation>
    </message>
    <message>
        <source>The tags could not be saved: %1</source>
        <translation>Die Anhänger konnten nicht gespeichert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) saved to %1</source>
        <translation>
            <numerusform>%n Anhänger in %1 gespeichert</numerusform>
            <numerusform>%n Anhänger in %1 gespeichert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::LimitedLineEdit</name>
    <message>
        <source>Tabs, line breaks and other control characters cannot be part of this box&apos;s text, so they have been replaced by blanks.</source>
        <translation>Tabulatoren, Zeilenumbrüche und andere Steuerzeichen können nicht im Text dieses Feldes stehen; sie wurden durch Leerzeichen ersetzt.</translation>
    </message>
</context>
<context>
    <name>bw::LostKeyDialog</name>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Schlüssel verloren oder gestohlen</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Schlüssel dieser Person</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren oder gestohlen</translation>
    </message>
    <message>
        <source>&amp;Lost</source>
        <translation>&amp;Verloren</translation>
    </message>
    <message>
        <source>&amp;Stolen</source>
        <translation>&amp;Gestohlen</translation>
    </message>
    <message>
        <source>&amp;Missing Since</source>
        <translation>&amp;Fehlt seit</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notiz</translation>
    </message>
    <message>
        <source>You must click on the key that was lost or stolen so that it appears highlighted.</source>
        <translation>Sie müssen den verlorenen oder gestohlenen Schlüssel anklicken, damit er markiert ist.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key went missing. Nothing has been recorded.</source>
        <translation>Sie müssen das Datum eingeben, seit dem der Schlüssel fehlt. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned, marked or deleted by another user.</source>
        <translation>Ein anderer Benutzer hat den Schlüssel %1 bereits als zurückgegeben erfasst, gekennzeichnet oder gelöscht.</translation>
    </message>
    <message>
        <source>Then show the Lost Key &amp;Impact</source>
        <translation>Danach Aus&amp;wirkung des Verlusts zeigen</translation>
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
        <translation>Schließen Sie „Schlüssel verwalten“, bevor Sie Schlüssel importieren.</translation>
    </message>
    <message>
        <source>Brasswick - %1</source>
        <translation>Brasswick - %1</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Neues Schlüsselbuch</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Schlüsselbuch öffnen</translation>
    </message>
    <message>
        <source>Close the Maintain Keys window before opening another register.</source>
        <translation>Schließen Sie das Fenster „Schlüssel verwalten“, bevor Sie ein anderes Schlüsselbuch öffnen.</translation>
    </message>
    <message>
        <source>Close the Custom Report window before opening another register.</source>
        <translation>Schließen Sie das Fenster „Eigener Bericht“, bevor Sie ein anderes Schlüsselbuch öffnen.</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>what the History window is about, e.g. &quot;key A1&quot;</extracomment>
        <translation>Schlüssel %1</translation>
    </message>
    <message>
        <source>There is no person on display whose history could be shown.</source>
        <translation>Es wird keine Person angezeigt, deren Verlauf gezeigt werden könnte.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Issue Key</source>
        <translation>Schlüsselausgabe</translation>
    </message>
    <message>
        <source>Return Key</source>
        <translation>Schlüsselrückgabe</translation>
    </message>
    <message>
        <source>Return All</source>
        <translation>Rückgabe aller Schlüssel</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
</context>
<context>
    <name>bw::MaintainKeysWindow</name>
    <message>
        <source>Maintain Keys</source>
        <translation>Schlüssel verwalten</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Schlüsselnummer</translation>
    </message>
    <message>
        <source>The Key Code cannot exceed 10 characters.  Add a function to store more key information.</source>
        <translation>Die Schlüsselnummer darf höchstens 10 Zeichen lang sein. Legen Sie für weitere Angaben zum Schlüssel einen Schließbereich an.</translation>
    </message>
    <message>
        <source>Key Code Too Long</source>
        <translation>Schlüsselnummer zu lang</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Schließbereiche</translation>
    </message>
    <message>
        <source>Held Now &amp;By</source>
        <translation>&amp;Derzeit bei</translation>
    </message>
    <message>
        <source>Add a Func&amp;tion</source>
        <translation>Schließbereich &amp;hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;elete a Function</source>
        <translation>Schließbereich &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Verla&amp;uf</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Nächs&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Let&amp;zter</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1  (issued %2; marked lost or stolen)</source>
        <extracomment>a holder of the key: name, and the day the key was issued</extracomment>
        <translation>%1  (ausgegeben am %2; als verloren oder gestohlen gekennzeichnet)</translation>
    </message>
    <message>
        <source>%1  (issued %2)</source>
        <translation>%1  (ausgegeben am %2)</translation>
    </message>
    <message>
        <source>%1  (no issue date; marked lost or stolen)</source>
        <translation>%1  (kein Ausgabedatum; als verloren oder gestohlen gekennzeichnet)</translation>
    </message>
    <message>
        <source>%1  (no issue date)</source>
        <translation>%1  (kein Ausgabedatum)</translation>
    </message>
    <message>
        <source>No one holds this key now.</source>
        <translation>Derzeit hat niemand diesen Schlüssel.</translation>
    </message>
    <message>
        <source>No Keys have been entered to find.</source>
        <translation>Es sind keine Schlüssel erfasst, die gesucht werden könnten.</translation>
    </message>
    <message>
        <source>No Keys Entered</source>
        <translation>Keine Schlüssel erfasst</translation>
    </message>
    <message>
        <source>Enter the key code to find:</source>
        <translation>Geben Sie die gesuchte Schlüsselnummer ein:</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Schlüssel suchen</translation>
    </message>
    <message>
        <source>That key was not found.</source>
        <translation>Dieser Schlüssel wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Cannot create a key without a Key Code</source>
        <translation>Ohne Schlüsselnummer kann kein Schlüssel angelegt werden</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Angaben fehlen</translation>
    </message>
    <message>
        <source>That Key already exists in the program&apos;s database.  It cannot be added.</source>
        <translation>Dieser Schlüssel ist bereits in der Datenbank des Programms vorhanden. Er kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Duplicate Key</source>
        <translation>Schlüssel doppelt</translation>
    </message>
    <message>
        <source>There are People who have been assigned this key.  It Cannot be deleted.</source>
        <translation>Dieser Schlüssel ist an Personen ausgegeben. Er kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot Delete Assigned Key</source>
        <translation>Ausgegebener Schlüssel nicht löschbar</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this key?</source>
        <translation>Möchten Sie diesen Schlüssel wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>You must click with the mouse to select a function to delete.</source>
        <translation>Sie müssen mit der Maus einen Schließbereich auswählen, der gelöscht werden soll.</translation>
    </message>
    <message>
        <source>Must Select Function</source>
        <translation>Schließbereich auswählen</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected key function description?</source>
        <translation>Möchten Sie den gewählten Schließbereich wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>Schließbereich löschen</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user of the register.</source>
        <translation>Der Schlüssel %1 wurde von einem anderen Benutzer des Schlüsselbuchs gelöscht.</translation>
    </message>
    <message>
        <source>Copie&amp;s Cut</source>
        <translation>Angefertigte E&amp;xemplare</translation>
    </message>
    <message>
        <source>not counted</source>
        <extracomment>shown in the empty box of a key whose copies are not counted</extracomment>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>%1 out: %2 more than were cut</source>
        <extracomment>%1 copies of the key out, %2 more than the register counts as cut</extracomment>
        <translation>%1 ausgegeben: %2 mehr als angefertigt</translation>
    </message>
    <message>
        <source>%1 out (%2 of them lost or stolen), %3 in the cabinet</source>
        <translation>%1 ausgegeben (davon %2 verloren oder gestohlen), %3 im Schlüsselschrank</translation>
    </message>
    <message>
        <source>%1 out, %2 in the cabinet</source>
        <translation>%1 ausgegeben, %2 im Schlüsselschrank</translation>
    </message>
    <message>
        <source>Give the number of copies of %1 that were cut, from 0 to %2, or leave the box empty when they are not counted.</source>
        <translation>Geben Sie an, wie viele Exemplare von %1 angefertigt wurden, von 0 bis %2, oder lassen Sie das Feld leer, wenn sie nicht gezählt werden.</translation>
    </message>
    <message>
        <source>Copies Cut</source>
        <translation>Angefertigte Exemplare</translation>
    </message>
    <message>
        <source>Another user has deleted this key.</source>
        <translation>Ein anderer Benutzer hat diesen Schlüssel gelöscht.</translation>
    </message>
    <message>
        <source>Add a Ke&amp;y...</source>
        <translation>Schlüssel h&amp;inzufügen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve a Key</source>
        <translation>Schlüssel entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Opens Everything That These Open</source>
        <translation>Öffnet alles, was diese öffnen</translation>
    </message>
    <message>
        <source>Enter the code of a key: %1 will open everything that key opens.</source>
        <translation>Geben Sie die Nummer eines Schlüssels ein: %1 öffnet dann alles, was dieser Schlüssel öffnet.</translation>
    </message>
    <message>
        <source>There is no key %1.</source>
        <translation>Es gibt keinen Schlüssel %1.</translation>
    </message>
    <message>
        <source>%1 is the key on display: give another key it opens everything of.</source>
        <translation>%1 ist der angezeigte Schlüssel: Geben Sie einen anderen Schlüssel an, dessen Schließbereiche er öffnen soll.</translation>
    </message>
    <message>
        <source>%1 already opens everything %2 opens, so %2 cannot also open everything %1 opens: the keys would master each other in a loop.</source>
        <translation>%1 öffnet bereits alles, was %2 öffnet, daher kann %2 nicht auch alles öffnen, was %1 öffnet: Die Schlüssel würden sich im Kreis gegenseitig übergeordnet sein.</translation>
    </message>
    <message>
        <source>Click the key to remove from the list so that it appears highlighted.</source>
        <translation>Klicken Sie auf den Schlüssel, der aus der Liste entfernt werden soll, sodass er markiert ist.</translation>
    </message>
    <message>
        <source>Opens Everythin&amp;g That These Open</source>
        <translation>Öffnet alles, was diese ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Lost &amp;Key Impact</source>
        <translation>Aus&amp;wirkung bei Verlust</translation>
    </message>
</context>
<context>
    <name>bw::NoRegisterDialog</name>
    <message>
        <source>No Register in This Folder</source>
        <translation>Kein Schlüsselbuch in diesem Ordner</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

What would you like to do?</source>
        <translation>In %1 gibt es kein Brasswick-Schlüsselbuch.

Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Create a &amp;New, Empty Register Here</source>
        <translation>&amp;Neues, leeres Schlüsselbuch hier anlegen</translation>
    </message>
    <message>
        <source>Create a &amp;Demo Register Here, to Try the Program</source>
        <translation>&amp;Demo-Schlüsselbuch zum Ausprobieren hier anlegen</translation>
    </message>
    <message>
        <source>&amp;Open a Register in Another Folder...</source>
        <translation>Schlüsselbuch in anderem Ordner ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

%2

What would you like to do?</source>
        <translation>In %1 gibt es kein Brasswick-Schlüsselbuch.

%2

Was möchten Sie tun?</translation>
    </message>
</context>
<context>
    <name>bw::OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>A file is written once, for writing only.</source>
        <translation>Eine Ausgabedatei wird nur einmal und nur zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
</context>
<context>
    <name>bw::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Keys out now</source>
        <translation>Jetzt ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>Keys overdue</source>
        <translation>Überschrittene Rückgabetermine</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year</source>
        <translation>Dieses Jahr verlorene oder gestohlene Schlüssel</translation>
    </message>
    <message>
        <source>People holding keys</source>
        <translation>Personen mit Schlüsseln</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Keys issued and returned in each month</source>
        <translation>Ausgegebene und zurückgegebene Schlüssel je Monat</translation>
    </message>
    <message>
        <source>Keys out at the end of each month</source>
        <translation>Ausgegebene Schlüssel am Ende jedes Monats</translation>
    </message>
    <message>
        <source>The keys most often out</source>
        <translation>Die am häufigsten ausgegebenen Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Issues and Returns</source>
        <translation>Ausgaben und &amp;Rückgaben</translation>
    </message>
    <message>
        <source>&amp;Keys Out</source>
        <translation>A&amp;usgegebene Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Most Often Out</source>
        <translation>Am &amp;häufigsten ausgegeben</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Diagramm drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;NG...</source>
        <translation>Als P&amp;NG speichern...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png</source>
        <translation>PNG-Bilder (*.png)|*.png</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>As of %1. A key is out while it is issued, not returned and not marked lost or stolen.</source>
        <translation>Stand: %1. Als ausgegeben zählt ein Schlüssel, solange er ausgegeben, nicht zurückgegeben und nicht als verloren oder gestohlen gekennzeichnet ist.</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Rückgaben</translation>
    </message>
    <message>
        <source>Keys out</source>
        <translation>Ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the twelve months, with their years</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Keys Issued and Returned, %1</source>
        <translation>Ausgegebene und zurückgegebene Schlüssel, %1</translation>
    </message>
    <message>
        <source>Keys Out at Each Month&apos;s End, %1</source>
        <translation>Ausgegebene Schlüssel am Monatsende, %1</translation>
    </message>
    <message>
        <source>No key was issued in the last 12 months</source>
        <translation>In den letzten 12 Monaten wurde kein Schlüssel ausgegeben</translation>
    </message>
    <message numerus="yes">
        <source>The %n Key(s) Most Often Issued, Last 12 Months</source>
        <translation>
            <numerusform>%n am häufigsten ausgegebener Schlüssel der letzten 12 Monate</numerusform>
            <numerusform>Die %n am häufigsten ausgegebenen Schlüssel der letzten 12 Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Times issued</source>
        <translation>Anzahl Ausgaben</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>Das Diagramm</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the chart as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.
Möchten Sie das Diagramm stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keys Held</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListView</name>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
</context>
<context>
    <name>bw::PeopleSearchBox</name>
    <message>
        <source>%1  (holds %2; 1 key)</source>
        <extracomment>%1 is a person&apos;s name, %2 the key code searched for</extracomment>
        <translation>%1  (hat %2; 1 Schlüssel)</translation>
    </message>
    <message>
        <source>%1  (holds %2; no keys)</source>
        <translation>%1  (hat %2; keine Schlüssel)</translation>
    </message>
    <message>
        <source>%1  (holds %2; %3 keys)</source>
        <translation>%1  (hat %2; %3 Schlüssel)</translation>
    </message>
    <message>
        <source>%1  (1 key)</source>
        <translation>%1  (1 Schlüssel)</translation>
    </message>
    <message>
        <source>%1  (no keys)</source>
        <translation>%1  (keine Schlüssel)</translation>
    </message>
    <message>
        <source>%1  (%2 keys)</source>
        <translation>%1  (%2 Schlüssel)</translation>
    </message>
    <message>
        <source>Search people by name or key code (Ctrl+F)</source>
        <translation>Personen nach Name oder Schlüsselnummer suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Personen suchen</translation>
    </message>
    <message>
        <source>People Found</source>
        <translation>Gefundene Personen</translation>
    </message>
    <message>
        <source>No one matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>%1 of %2 people shown; type more to narrow the list.</source>
        <translation>%1 von %2 Personen angezeigt; tippen Sie weiter, um die Liste einzugrenzen.</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 Person</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 Personen</translation>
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
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Assigned Keys</source>
        <translation>Ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Issu&amp;e Key</source>
        <translation>&amp;Ausgabe</translation>
    </message>
    <message>
        <source>Re&amp;turn Key</source>
        <translation>&amp;Rückgabe</translation>
    </message>
    <message>
        <source>Delete Ke&amp;y</source>
        <translation>Austra&amp;gen</translation>
    </message>
    <message>
        <source>Rep&amp;ort</source>
        <translation>Ber&amp;icht</translation>
    </message>
    <message>
        <source>Fir&amp;st</source>
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Nächs&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Let&amp;zter</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>S&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Hil&amp;fe</translation>
    </message>
    <message>
        <source>No register is open, so the list of people cannot be read.</source>
        <translation>Es ist kein Schlüsselbuch geöffnet, daher kann die Personenliste nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No register is open, so the ID counters cannot be read.</source>
        <translation>Es ist kein Schlüsselbuch geöffnet, daher können die ID-Zähler nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key; Due Back the day a key must be back; Copy No. the number of the copy stamped on it</extracomment>
        <translation>Schlüssel-Nr.</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Schließbereiche</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Rückgabe</translation>
    </message>
    <message>
        <source>You must enter a first or last name, or click Cancel</source>
        <translation>Sie müssen einen Vor- oder Nachnamen eingeben oder auf Abbrechen klicken</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Name fehlt</translation>
    </message>
    <message>
        <source>This person has been deleted by another user of the register.</source>
        <translation>Diese Person wurde von einem anderen Benutzer des Schlüsselbuchs gelöscht.</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Personen suchen</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person first.</source>
        <translation>Speichern oder verwerfen Sie zuerst die Änderungen an dieser Person.</translation>
    </message>
    <message>
        <source>Enter the last name of the person to find:</source>
        <translation>Geben Sie den Nachnamen der gesuchten Person ein:</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Person suchen</translation>
    </message>
    <message>
        <source>That last name was not found.</source>
        <translation>Dieser Nachname wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>This person has been deleted by another user while you were editing. Click Update to save what you typed as a new person, or Cancel.</source>
        <translation>Diese Person wurde während Ihrer Bearbeitung von einem anderen Benutzer gelöscht. Klicken Sie auf Speichern, um Ihre Eingaben als neue Person zu speichern, oder auf Abbrechen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this person and all of their key assignments?</source>
        <translation>Möchten Sie diese Person und alle ihre Schlüsselausgaben wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Person</source>
        <translation>Person löschen</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Quittung drucken</translation>
    </message>
    <message>
        <source>Click the key in the list of the person&apos;s keys, then ask for its receipt.</source>
        <translation>Klicken Sie in der Liste der Schlüssel dieser Person auf den Schlüssel und fordern Sie dann seine Quittung an.</translation>
    </message>
    <message>
        <source>Another user has changed this person&apos;s keys meanwhile.</source>
        <translation>Ein anderer Benutzer hat die Schlüssel dieser Person inzwischen geändert.</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person before working on their keys.</source>
        <translation>Speichern oder verwerfen Sie die Änderungen an dieser Person, bevor Sie ihre Schlüssel bearbeiten.</translation>
    </message>
    <message>
        <source>%1 holds no keys.</source>
        <translation>%1 hat keine Schlüssel.</translation>
    </message>
    <message>
        <source>Return All Keys</source>
        <translation>Rückgabe aller Schlüssel</translation>
    </message>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Schlüssel verloren oder gestohlen</translation>
    </message>
    <message>
        <source>Due Back</source>
        <translation>Rückgabe bis</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Due back within %1 days</source>
        <translation>Rückgabe innerhalb von %1 Tagen fällig</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <translation>Rückgabetermin ändern</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address. Give one such as ann.able@example.org, or leave the box empty.</source>
        <translation>&apos;%1&apos; ist keine E-Mail-Adresse. Geben Sie eine wie ann.able@example.org ein oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>Copy No.</source>
        <translation>Exemplar-Nr.</translation>
    </message>
</context>
<context>
    <name>bw::ReceiptTermsDialog</name>
    <message>
        <source>Receipt Terms</source>
        <translation>Quittungsbedingungen</translation>
    </message>
    <message>
        <source>&amp;Terms Printed on Every Key Receipt</source>
        <translation>&amp;Bedingungen auf jeder Schlüsselquittung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The terms are %1 characters long; a receipt has room for %2. Please shorten them.</source>
        <translation>Die Bedingungen sind %1 Zeichen lang; auf einer Quittung ist Platz für %2. Bitte kürzen Sie sie.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSession</name>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Could not update locked record.  Do you wish to try again?</source>
        <translation>Der gesperrte Datensatz konnte nicht geändert werden. Möchten Sie es noch einmal versuchen?</translation>
    </message>
    <message>
        <source>Locked Record</source>
        <translation>Gesperrter Datensatz</translation>
    </message>
    <message>
        <source>The Brasswick database is in use by another user and cannot be opened.  The program will now exit.</source>
        <translation>Die Brasswick-Datenbank wird von einem anderen Benutzer verwendet und kann nicht geöffnet werden. Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Database File Already In Use</source>
        <translation>Datenbankdatei bereits in Gebrauch</translation>
    </message>
    <message>
        <source>No register is open.</source>
        <translation>Es ist kein Schlüsselbuch geöffnet.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSummaryLabel</name>
    <message>
        <source>No register is open.</source>
        <translation>Es ist kein Schlüsselbuch geöffnet.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSwitcher</name>
    <message>
        <source>A register cannot be created in %1.

%2</source>
        <translation>In %1 kann kein Schlüsselbuch angelegt werden.

%2</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Neues Schlüsselbuch</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Schlüsselbuch öffnen</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.  Do you wish to create a new, empty register there?</source>
        <translation>In %1 gibt es kein Brasswick-Schlüsselbuch. Möchten Sie dort ein neues, leeres Schlüsselbuch anlegen?</translation>
    </message>
    <message>
        <source>Choose the Folder for the New Register</source>
        <translation>Ordner für das neue Schlüsselbuch wählen</translation>
    </message>
    <message>
        <source>%1 holds a register already.  Use Open Register to work in it.</source>
        <translation>%1 enthält bereits ein Schlüsselbuch. Verwenden Sie „Schlüsselbuch öffnen“, um darin zu arbeiten.</translation>
    </message>
</context>
<context>
    <name>bw::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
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
        <translation>Keine (nur in einem vertrauenswürdigen Netz)</translation>
    </message>
    <message>
        <source>not kept; or in ~/.netrc</source>
        <translation>wird nicht gespeichert; oder in ~/.netrc</translation>
    </message>
    <message>
        <source>only keys overdue</source>
        <extracomment>before a number of days in a box</extracomment>
        <translation>nur überfällige Schlüssel</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tagen</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>Einstellungen spei&amp;chern</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>&amp;E-Mails senden</translation>
    </message>
    <message>
        <source>&amp;Letters...</source>
        <translation>&amp;Briefe...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The settings are saved.</source>
        <translation>Die Einstellungen sind gespeichert.</translation>
    </message>
    <message>
        <source>Mail Server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>Se&amp;rver</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>Securit&amp;y</source>
        <translation>&amp;Verschlüsselung</translation>
    </message>
    <message>
        <source>Sent &amp;From</source>
        <translation>&amp;Absender</translation>
    </message>
    <message>
        <source>&amp;User Name</source>
        <translation>Benutzer&amp;name</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>The Office&apos;s Words</source>
        <translation>Text der Schlüsselverwaltung</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>Betre&amp;ff</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>{name} stands for the person&apos;s name, {keys} for the keys with what they open and when they were due, {date} for today.</source>
        <translation>{name} steht für den Namen der Person, {keys} für die Schlüssel mit ihren Schließbereichen und Rückgabeterminen, {date} für das heutige Datum.</translation>
    </message>
    <message>
        <source>Also Keys Due &amp;Within</source>
        <translation>Auch fällig &amp;innerhalb von</translation>
    </message>
    <message>
        <source>Who Is &amp;Reminded</source>
        <translation>&amp;Wer erinnert wird</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: per Brief: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: per E-Mail: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Niemand hat einen Schlüssel, an den erinnert werden müsste.</translation>
    </message>
    <message>
        <source>%1 by e-mail, %2 by letter</source>
        <translation>%1 per E-Mail, %2 per Brief</translation>
    </message>
    <message numerus="yes">
        <source>%n of these people were reminded today already. Remind them again?</source>
        <translation>
            <numerusform>%n dieser Personen wurde heute bereits erinnert. Erneut erinnern?</numerusform>
            <numerusform>%n dieser Personen wurden heute bereits erinnert. Erneut erinnern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the mail server the reminders go through first: its name and the address they are sent from.</source>
        <translation>Stellen Sie zuerst den Mailserver ein, über den die Erinnerungen gehen: seinen Namen und die Absenderadresse.</translation>
    </message>
    <message>
        <source>Sending reminders...</source>
        <translation>Erinnerungen werden gesendet...</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) sent by e-mail.</source>
        <translation>
            <numerusform>%n Erinnerung per E-Mail gesendet.</numerusform>
            <numerusform>%n Erinnerungen per E-Mail gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be sent, and are not recorded as sent:</source>
        <translation>
            <numerusform>%n konnte nicht gesendet werden und ist nicht als gesendet erfasst:</numerusform>
            <numerusform>%n konnten nicht gesendet werden und sind nicht als gesendet erfasst:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::ReportDesigner</name>
    <message>
        <source>Report Files (*.rpt)|*.rpt</source>
        <translation>Berichtsdateien (*.rpt)|*.rpt</translation>
    </message>
    <message>
        <source>(None)</source>
        <extracomment>No sorting by this field</extracomment>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Custom Report</source>
        <translation>Eigener Bericht</translation>
    </message>
    <message>
        <source>Fields, options and sorting</source>
        <translation>Felder, Optionen und Sortierung</translation>
    </message>
    <message>
        <source>Report &amp;Fields</source>
        <translation>Berichts&amp;felder</translation>
    </message>
    <message>
        <source>Report &amp;Options</source>
        <translation>Berichts&amp;optionen</translation>
    </message>
    <message>
        <source>&amp;Sorting</source>
        <translation>&amp;Sortierung</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit Custom Reports</source>
        <translation>Eigene Berichte &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Available Fields</source>
        <translation>&amp;Verfügbare Felder</translation>
    </message>
    <message>
        <source>Fields to Re&amp;port</source>
        <translation>Felder &amp;im Bericht</translation>
    </message>
    <message>
        <source>Add the field to the report</source>
        <translation>Feld zum Bericht hinzufügen</translation>
    </message>
    <message>
        <source>Remove the field from the report</source>
        <translation>Feld aus dem Bericht entfernen</translation>
    </message>
    <message>
        <source>Move the field up</source>
        <translation>Feld nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the field down</source>
        <translation>Feld nach unten verschieben</translation>
    </message>
    <message>
        <source>Details For </source>
        <extracomment>The settings of the field chosen in the list of fields to report</extracomment>
        <translation>Details zu </translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <extracomment>The width of the field&apos;s column in the report</extracomment>
        <translation>B&amp;reite</translation>
    </message>
    <message>
        <source>&amp;Hide Field</source>
        <translation>Fe&amp;ld ausblenden</translation>
    </message>
    <message>
        <source>Selection Criteria</source>
        <translation>Auswahlkriterien</translation>
    </message>
    <message>
        <source>&amp;Starts with:</source>
        <translation>Beginnt &amp;mit:</translation>
    </message>
    <message>
        <source>&amp;Greater Than</source>
        <translation>&amp;Größer als</translation>
    </message>
    <message>
        <source>&amp;Less Than</source>
        <translation>&amp;Kleiner als</translation>
    </message>
    <message>
        <source>Show &amp;Total</source>
        <translation>Summe &amp;anzeigen</translation>
    </message>
    <message>
        <source>Start &amp;Date</source>
        <translation>S&amp;tartdatum</translation>
    </message>
    <message>
        <source>Select Start Date</source>
        <translation>Startdatum wählen</translation>
    </message>
    <message>
        <source>&amp;End Date</source>
        <translation>Enddat&amp;um</translation>
    </message>
    <message>
        <source>Select End Date</source>
        <translation>Enddatum wählen</translation>
    </message>
    <message>
        <source>T&amp;rue</source>
        <extracomment>Only the rows where this yes/no field is yes</extracomment>
        <translation>&amp;Wahr</translation>
    </message>
    <message>
        <source>Fa&amp;lse</source>
        <extracomment>Only the rows where this yes/no field is no</extracomment>
        <translation>Fals&amp;ch</translation>
    </message>
    <message>
        <source>Start T&amp;ime</source>
        <translation>Start&amp;zeit</translation>
    </message>
    <message>
        <source>E&amp;nd Time</source>
        <translation>E&amp;ndzeit</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>Be&amp;richtstitel</translation>
    </message>
    <message>
        <source>Report To</source>
        <translation>Bericht an</translation>
    </message>
    <message>
        <source>Scree&amp;n/Printer</source>
        <translation>Bi&amp;ldschirm/Drucker</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>&amp;Textdatei</translation>
    </message>
    <message>
        <source>&amp;Web Table (html)</source>
        <translation>&amp;Webtabelle (HTML)</translation>
    </message>
    <message>
        <source>Report Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Report Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Width in &amp;Inches</source>
        <translation>Breite i&amp;n Zoll</translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation>&amp;Zentimeter</translation>
    </message>
    <message>
        <source>Page N&amp;umber</source>
        <translation>Se&amp;itenzahl</translation>
    </message>
    <message>
        <source>Show &amp;Date in Header</source>
        <translation>Datum in &amp;Kopfzeile</translation>
    </message>
    <message>
        <source>P&amp;rimary Sort</source>
        <translation>E&amp;rste Sortierung</translation>
    </message>
    <message>
        <source>S&amp;econdary Sort</source>
        <translation>&amp;Zweite Sortierung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>The report catalogue %1 cannot be read, so custom reports cannot be designed: %2</source>
        <translation>Der Berichtskatalog %1 kann nicht gelesen werden, daher können keine eigenen Berichte entworfen werden: %2</translation>
    </message>
    <message>
        <source>The report catalogue %1 holds no columns for reports of the kind &quot;%2&quot;, so they cannot be designed.</source>
        <translation>Der Berichtskatalog %1 enthält keine Spalten für Berichte der Art „%2“, daher können sie nicht entworfen werden.</translation>
    </message>
    <message>
        <source>At Bottom</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>In Header</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>In der Kopfzeile</translation>
    </message>
    <message>
        <source>No Page Numbers</source>
        <translation>Keine Seitenzahlen</translation>
    </message>
    <message>
        <source>You must select a field from the list of available fields to add to the report.</source>
        <translation>Sie müssen in der Liste der verfügbaren Felder ein Feld auswählen, das zum Bericht hinzugefügt werden soll.</translation>
    </message>
    <message>
        <source>You must select a field to remove from the report.</source>
        <translation>Sie müssen ein Feld auswählen, das aus dem Bericht entfernt werden soll.</translation>
    </message>
    <message>
        <source>You must select the field to move up in the list</source>
        <translation>Sie müssen das Feld auswählen, das in der Liste nach oben verschoben werden soll</translation>
    </message>
    <message>
        <source>You must select the field to move down in the list</source>
        <translation>Sie müssen das Feld auswählen, das in der Liste nach unten verschoben werden soll</translation>
    </message>
    <message>
        <source>You must enter a valid number for the column width</source>
        <translation>Sie müssen eine gültige Zahl für die Spaltenbreite eingeben</translation>
    </message>
    <message>
        <source>A selection cannot contain the character &quot;;&quot;. Please remove it.</source>
        <translation>Eine Auswahl darf das Zeichen „;“ nicht enthalten. Bitte entfernen Sie es.</translation>
    </message>
    <message>
        <source>You must enter a number or leave this selection field blank</source>
        <translation>Sie müssen eine Zahl eingeben oder dieses Auswahlfeld leer lassen</translation>
    </message>
    <message>
        <source>You must enter a valid date or leave this selection field blank.</source>
        <translation>Sie müssen ein gültiges Datum eingeben oder dieses Auswahlfeld leer lassen.</translation>
    </message>
    <message>
        <source>You must enter a valid time or leave this selection field blank.</source>
        <translation>Sie müssen eine gültige Uhrzeit eingeben oder dieses Auswahlfeld leer lassen.</translation>
    </message>
    <message>
        <source>Custom Report - %1</source>
        <extracomment>%1 is the report file</extracomment>
        <translation>Eigener Bericht - %1</translation>
    </message>
    <message>
        <source>The report file %1 could not be written: %2</source>
        <translation>Die Berichtsdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Do you wish to save the current report?</source>
        <translation>Möchten Sie den aktuellen Bericht speichern?</translation>
    </message>
    <message>
        <source>Save Current Report</source>
        <translation>Aktuellen Bericht speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The report file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Die Berichtsdatei &apos;%1&apos; existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>This does not appear to be a valid report file for this program.</source>
        <translation>Dies scheint keine gültige Berichtsdatei für dieses Programm zu sein.</translation>
    </message>
    <message>
        <source>Invalid Report File</source>
        <translation>Ungültige Berichtsdatei</translation>
    </message>
</context>
<context>
    <name>bw::ReportOutputWindow</name>
    <message>
        <source>Report Output</source>
        <translation>Berichtsausgabe</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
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
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Thumb&amp;nail</source>
        <translation>&amp;Miniaturansicht</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2 so far</source>
        <translation>Seite %1 von bisher %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the report as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.
Möchten Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the report; its last page is %1.</source>
        <translation>Keine der gewählten Seiten ist im Bericht; seine letzte Seite ist %1.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1</source>
        <translation>1 Seite in %1 gedruckt</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2</source>
        <translation>%1 Seiten in %2 gedruckt</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer %1: %2</source>
        <translation>Der Bericht konnte nicht an den Drucker %1 gesendet werden: %2</translation>
    </message>
    <message>
        <source>Sent 1 page to %1</source>
        <translation>1 Seite an %1 gesendet</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 Seiten an %2 gesendet</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Drucken in %1...</translation>
    </message>
    <message>
        <source>Sending the report to %1...</source>
        <translation>Der Bericht wird an %1 gesendet...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>bw::ReturnAllDialog</name>
    <message>
        <source>Return All Keys</source>
        <translation>Rückgabe aller Schlüssel</translation>
    </message>
    <message>
        <source>Keys Still Out</source>
        <translation>Noch ausgegebene Schlüssel</translation>
    </message>
    <message>
        <source>Return Date for All of Them</source>
        <translation>Rückgabedatum für alle</translation>
    </message>
    <message>
        <source>You must enter the date on which the keys were returned. Nothing has been recorded.</source>
        <translation>Sie müssen das Datum eingeben, an dem die Schlüssel zurückgegeben wurden. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>Tick the keys that were handed back; none is ticked.</source>
        <translation>Haken Sie die zurückgegebenen Schlüssel an; es ist keiner angehakt.</translation>
    </message>
    <message>
        <source>Another user has returned or deleted these keys meanwhile.</source>
        <translation>Ein anderer Benutzer hat diese Schlüssel inzwischen als zurückgegeben erfasst oder gelöscht.</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2</source>
        <translation>Diese Schlüssel als am %1 zurückgegeben erfassen?

%2</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2

Not handed back, and still out:
%3</source>
        <translation>Diese Schlüssel als am %1 zurückgegeben erfassen?

%2

Nicht zurückgegeben und weiterhin ausgegeben:
%3</translation>
    </message>
</context>
<context>
    <name>bw::ReturnKeyDialog</name>
    <message>
        <source>Return a Key</source>
        <translation>Schlüsselrückgabe</translation>
    </message>
    <message>
        <source>Select Key to Return</source>
        <translation>Zurückgegebenen Schlüssel wählen</translation>
    </message>
    <message>
        <source>Return Date</source>
        <translation>Rückgabedatum</translation>
    </message>
    <message>
        <source>You must click on the key to be returned so that it appears highlighted.</source>
        <translation>Sie müssen den zurückgegebenen Schlüssel anklicken, damit er markiert ist.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key was returned. Nothing has been recorded.</source>
        <translation>Sie müssen das Datum eingeben, an dem der Schlüssel zurückgegeben wurde. Es wurde nichts erfasst.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned or deleted by another user.</source>
        <translation>Ein anderer Benutzer hat den Schlüssel %1 bereits als zurückgegeben erfasst oder gelöscht.</translation>
    </message>
</context>
<context>
    <name>bw::ServerPasswordDialog</name>
    <message>
        <source>Server Password</source>
        <translation>Server-Passwort</translation>
    </message>
    <message>
        <source>The password was not accepted. Type the password for the register on the server (%1).</source>
        <translation>Das Passwort wurde nicht akzeptiert. Geben Sie das Passwort für das Schlüsselbuch auf dem Server ein (%1).</translation>
    </message>
    <message>
        <source>Type the password for the register on the server (%1).</source>
        <translation>Geben Sie das Passwort für das Schlüsselbuch auf dem Server ein (%1).</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>bw::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
</context>
</TS>
