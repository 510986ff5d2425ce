<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Assignments</name>
    <message>
        <source>%1  (%2 out; %3 lost or stolen)</source>
        <extracomment>a key code, how many of the key are out, and how many of those are lost or stolen</extracomment>
        <translation>%1  (%2 uitgegeven; %3 verloren of gestolen)</translation>
    </message>
    <message>
        <source>%1  (%2 out)</source>
        <extracomment>a key code and how many of the key are out</extracomment>
        <translation>%1  (%2 uitgegeven)</translation>
    </message>
    <message>
        <source>Data type conversion error: %1 is not a day the register can hold (the years %2 to %3).</source>
        <translation>Fout bij conversie van gegevenstype: %1 is geen dag die het register kan bevatten (de jaren %2 tot en met %3).</translation>
    </message>
    <message>
        <source>%1  (%2 in cabinet)</source>
        <extracomment>a key code and how many of its copies hang in the cabinet</extracomment>
        <translation>%1  (%2 in de sleutelkast)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 lost or stolen; %4 in cabinet)</source>
        <extracomment>a key code, how many are out, how many of those are lost or stolen, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 uitgegeven; %3 verloren of gestolen; %4 in de sleutelkast)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 in cabinet)</source>
        <extracomment>a key code, how many of the key are out, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 uitgegeven; %3 in de sleutelkast)</translation>
    </message>
</context>
<context>
    <name>AuditCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf vereist een bestandsnaam, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>Give the data directory and what to do: start, list, status, check, cabinet, sheets, report or close.</source>
        <translation>Geef de gegevensmap op en wat er moet gebeuren: start, list, status, check, cabinet, sheets, report of close.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not something audit does.</source>
        <translation>&apos;%1&apos; is geen handeling van audit.</translation>
    </message>
    <message numerus="yes">
        <source>audit %1 needs %n value(s); see brasswick-admin --help.</source>
        <translation>
            <numerusform>audit %1 vereist %n waarde; zie brasswick-admin --help.</numerusform>
            <numerusform>audit %1 vereist %n waarden; zie brasswick-admin --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>audit sheets needs --pdf FILE for the sheets.</source>
        <translation>audit sheets vereist --pdf FILE voor de bevestigingsformulieren.</translation>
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
        <translation>  brasswick-admin audit DIR start NAME     start een sleutelcontrole van elke
                                           sleutel die nu is uitgegeven
  brasswick-admin audit DIR list           de controles, de nieuwste eerst
  brasswick-admin audit DIR status ID      hoe ver controle ID is gevorderd
  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost
                                           legt de bevinding vast voor één
                                           uitgegeven sleutel (het nummer van
                                           de uitgifte)
  brasswick-admin audit DIR cabinet ID CODE COPIES
                                           de exemplaren van een sleutel die in
                                           de sleutelkast zijn geteld
  brasswick-admin audit DIR sheets ID --pdf FILE
                                           een bevestigingsformulier voor elke
                                           houder
  brasswick-admin audit DIR report ID [--pdf FILE]
                                           wat niet is bevestigd, per houder
  brasswick-admin audit DIR close ID       sluit de controle af: de bevindingen
                                           blijven zoals ze zijn
</translation>
    </message>
    <message>
        <source>an audit&apos;s name is 1 to 60 characters long.</source>
        <translation>de naam van een controle is 1 tot en met 60 tekens lang.</translation>
    </message>
    <message>
        <source>Audit %1 started: %2</source>
        <translation>Controle %1 gestart: %2</translation>
    </message>
    <message>
        <source>closed %1</source>
        <translation>afgesloten op %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an audit&apos;s number.</source>
        <translation>&apos;%1&apos; is geen nummer van een controle.</translation>
    </message>
    <message>
        <source>check needs an assignment&apos;s number and seen, not-seen or lost.</source>
        <translation>check vereist het nummer van een uitgifte en seen, not-seen of lost.</translation>
    </message>
    <message>
        <source>cabinet needs a key code and a count of 0 or more.</source>
        <translation>cabinet vereist een sleutelcode en een aantal van 0 of meer.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Audit %1, %2: %3</source>
        <extracomment>%1 is the audit&apos;s number, %2 its name, %3 how far it has come</extracomment>
        <translation>Controle %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>BackupCommand</name>
    <message>
        <source>give the register&apos;s folder and the folder the backup goes to.</source>
        <translation>geef de map van het register op en de map waarin de back-up komt.</translation>
    </message>
    <message>
        <source>--keep needs a number of backups, 1 or more; &apos;%1&apos; is not one.</source>
        <translation>--keep vereist een aantal back-ups, 1 of meer; &apos;%1&apos; is dat niet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1&apos; wordt niet begrepen (of is twee keer opgegeven).</translation>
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
      kopieert het register in DIR, zoals het op één moment is terwijl andere
      exemplaren van het programma doorwerken, naar de map DEST als
      brasswick-YYYYMMDD-HHMM.mdb, gecontroleerd voordat het op zijn plaats
      komt, met de rapportcatalogus ernaast als rptspec-YYYYMMDD-HHMM.mdb
      --keep N       verwijdert daarna alle gedateerde back-ups in DEST op de
                     nieuwste N na
</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2).</source>
        <translation>Back-up van het register gemaakt in %1 (%2).</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2), and the report catalogue to %3.</source>
        <translation>Back-up van het register gemaakt in %1 (%2), en van de rapportcatalogus in %3.</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>De oudere back-up %1 is verwijderd.</translation>
    </message>
</context>
<context>
    <name>CabinetReport</name>
    <message>
        <source>Brasswick Report of Keys in the Cabinet</source>
        <translation>Brasswick-rapport van sleutels in de sleutelkast</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out: %4 more out than were cut</source>
        <extracomment>a key code, the copies cut, the copies out, and how many more are out than were cut</extracomment>
        <translation>%1   %2 gemaakt, %3 uitgegeven: %4 meer uitgegeven dan gemaakt</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out (%4 lost or stolen), %5 in the cabinet</source>
        <extracomment>a key code, the copies cut, out, lost or stolen (of those out), and in the cabinet</extracomment>
        <translation>%1   %2 gemaakt, %3 uitgegeven (%4 verloren of gestolen), %5 in de sleutelkast</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out, %4 in the cabinet</source>
        <extracomment>a key code, the copies cut, the copies out and those in the cabinet</extracomment>
        <translation>%1   %2 gemaakt, %3 uitgegeven, %4 in de sleutelkast</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>How many copies of the key were cut</extracomment>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>How many copies of the key are out with people</extracomment>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren of gestolen</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <extracomment>How many copies should hang in the key cabinet</extracomment>
        <translation>In de kast</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>No key has its copies counted: set them in Maintain Keys.</source>
        <translation>Van geen enkele sleutel worden de exemplaren geteld: vul ze in bij Sleutels beheren.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Line %1 opens a quoted field that is never closed.</source>
        <translation>Regel %1 opent een veld tussen aanhalingstekens dat nergens wordt gesloten.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The first name is longer than %1 characters.</source>
        <translation>De voornaam is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>The last name is longer than %1 characters.</source>
        <translation>De achternaam is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>The first name holds a line break or another control character.</source>
        <translation>De voornaam bevat een regeleinde of een ander stuurteken.</translation>
    </message>
    <message>
        <source>The last name holds a line break or another control character.</source>
        <translation>De achternaam bevat een regeleinde of een ander stuurteken.</translation>
    </message>
    <message>
        <source>No first or last name.</source>
        <translation>Geen voor- of achternaam.</translation>
    </message>
    <message>
        <source>The comments hold a control character.</source>
        <translation>De opmerkingen bevatten een stuurteken.</translation>
    </message>
    <message>
        <source>No key code.</source>
        <translation>Geen sleutelcode.</translation>
    </message>
    <message>
        <source>The key code is longer than %1 characters.</source>
        <translation>De sleutelcode is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>A key code cannot hold double quotes.</source>
        <translation>Een sleutelcode mag geen dubbele aanhalingstekens bevatten.</translation>
    </message>
    <message>
        <source>The key code holds a line break or another control character.</source>
        <translation>De sleutelcode bevat een regeleinde of een ander stuurteken.</translation>
    </message>
    <message>
        <source>What the key opens is longer than %1 characters.</source>
        <translation>Wat de sleutel opent, is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>What the key opens holds a line break or another control character.</source>
        <translation>Wat de sleutel opent, bevat een regeleinde of een ander stuurteken.</translation>
    </message>
    <message>
        <source>Already in the register.</source>
        <translation>Staat al in het register.</translation>
    </message>
    <message>
        <source>The same as line %1.</source>
        <translation>Hetzelfde als regel %1.</translation>
    </message>
    <message>
        <source>Import People</source>
        <translation>Personen importeren</translation>
    </message>
    <message>
        <source>Import Keys</source>
        <translation>Sleutels importeren</translation>
    </message>
    <message>
        <source>The file %1 is larger than 64 MB, too large to import.</source>
        <translation>Het bestand %1 is groter dan 64 MB, te groot om te importeren.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Het bestand %1 kan niet worden geïmporteerd. %2</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Het bestand %1 bevat geen rijen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; is geen e-mailadres.</translation>
    </message>
</context>
<context>
    <name>CustomCommand</name>
    <message>
        <source>-o is given twice.</source>
        <translation>-o is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o vereist een bestandsnaam, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register and the report file.</source>
        <translation>Geef de gegevensmap op met het register en het rapportbestand.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a report file.</source>
        <translation>%1 is te groot voor een rapportbestand.</translation>
    </message>
    <message>
        <source>there is no report catalogue %1.</source>
        <translation>er is geen rapportcatalogus %1.</translation>
    </message>
    <message>
        <source>%1 does not appear to be a valid report file for this program.</source>
        <translation>%1 lijkt geen geldig rapportbestand voor dit programma.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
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
      voert een opgeslagen ontwerp van een eigen rapport uit op het register
      in DIR, zoals &quot;Rapport maken&quot; dat doet, naar de eigen uitvoer van het
      ontwerp:
      Tekstbestand, Webtabel  de tekst met tabs of de HTML-tabel, naar FILE
                              of, zonder -o, naar standaarduitvoer
      Scherm/printer          de pagina&apos;s als PDF-bestand, naar FILE (-o is
                              nodig)
      Als geen rij overeenkomt, worden de tekst of de HTML toch geschreven;
      een PDF niet, en de afsluitstatus is 1.
</translation>
    </message>
    <message>
        <source>there is no register %1.</source>
        <translation>er is geen register %1.</translation>
    </message>
    <message>
        <source>this report goes to the screen or printer: give -o FILE for its PDF.</source>
        <translation>dit rapport gaat naar scherm of printer: geef -o FILE op voor de PDF ervan.</translation>
    </message>
    <message>
        <source>%1; no PDF was written.</source>
        <extracomment>%1 says that no row matched the report</extracomment>
        <translation>%1; er is geen PDF geschreven.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>You have not selected any fields to include in the report</source>
        <translation>U hebt geen velden geselecteerd om in het rapport op te nemen</translation>
    </message>
    <message>
        <source>The selection for &quot;%1&quot; is not a number: %2</source>
        <extracomment>%1 is a field of the report, %2 what was typed for it</extracomment>
        <translation>De selectie voor &quot;%1&quot; is geen getal: %2</translation>
    </message>
    <message>
        <source>Every field of this report is hidden, so it has no column to show. Show at least one field, or add one.</source>
        <translation>Elk veld van dit rapport is verborgen, dus er is geen kolom om te tonen. Toon ten minste één veld, of voeg er een toe.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>het programma Brasswick</translation>
    </message>
    <message>
        <source>List Produced by %1</source>
        <extracomment>%1 is a link to the program&apos;s web page, named &quot;The Brasswick Program&quot;</extracomment>
        <translation>Lijst gemaakt met %1</translation>
    </message>
    <message>
        <source>No records have been entered that may be included in the specified report</source>
        <translation>Er zijn geen records ingevoerd die in het opgegeven rapport kunnen worden opgenomen</translation>
    </message>
</context>
<context>
    <name>CustomReportCommand</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Tekstbestanden (*.txt)|*.txt|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Html Files (*.htm)|*.htm|All Files (*.*)|*.*</source>
        <translation>HTML-bestanden (*.htm)|*.htm|Alle bestanden (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>&apos;%1&apos; already holds a register; it has not been changed.</source>
        <translation>&apos;%1&apos; bevat al een register; het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be created.</source>
        <translation>De map &apos;%1&apos; kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>&apos;%1&apos; is not a valid path. Make sure that the folder exists and that you are connected to the place where it resides.</source>
        <translation>&apos;%1&apos; is geen geldig pad. Controleer of de map bestaat en of u verbonden bent met de plaats waar die zich bevindt.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Kan bestand &apos;%1&apos; niet vinden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a %2 from the earlier Windows program. This version cannot read that format; the file has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>&apos;%1&apos; is een %2 uit het eerdere Windows-programma. Deze versie kan dat formaat niet lezen; het bestand is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a Brasswick %2; it has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Onbekend databaseformaat &apos;%1&apos;. Het bestand is geen Brasswick-%2; het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>You do not have permission to read the %1 &apos;%2&apos;.</source>
        <extracomment>%1 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>U hebt geen leesrechten voor het bestand &apos;%2&apos; (%1).</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is read-only, or you do not have permission to change it or its folder. Brasswick needs to write to the register.</source>
        <translation>Het register &apos;%1&apos; is alleen-lezen, of u hebt geen toestemming om het of de map ervan te wijzigen. Brasswick moet naar het register kunnen schrijven.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;: its lock file cannot be created.</source>
        <translation>Kan &apos;%1&apos; niet gebruiken: het vergrendelingsbestand kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;; file already in use.</source>
        <translation>Kan &apos;%1&apos; niet gebruiken; het bestand is al in gebruik.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged.</source>
        <extracomment>%1 names the file&apos;s kind, such as &quot;report catalogue&quot;</extracomment>
        <translation>Het bestand &apos;%2&apos; (%1) is beschadigd.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Brasswick register: it has no table %2.</source>
        <translation>&apos;%1&apos; is geen Brasswick-register: de tabel %2 ontbreekt.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos; to disk.</source>
        <translation>Kan &apos;%1&apos; niet naar schijf schrijven.</translation>
    </message>
    <message>
        <source>The backup cannot be written to %1: that is the register in use itself. Choose another drive.</source>
        <translation>De back-up kan niet naar %1 worden geschreven: dat is het register dat nu in gebruik is. Kies een ander station.</translation>
    </message>
    <message>
        <source>Could not replace &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet vervangen.</translation>
    </message>
    <message>
        <source>The register has no Settings row.</source>
        <translation>Het register heeft geen Settings-rij.</translation>
    </message>
    <message>
        <source>register</source>
        <extracomment>noun: the file that holds the key register</extracomment>
        <translation>register</translation>
    </message>
    <message>
        <source>Could not move the journal of &apos;%1&apos; aside.</source>
        <translation>Kan het journaal van &apos;%1&apos; niet opzijzetten.</translation>
    </message>
    <message>
        <source>Could not move &apos;%1&apos; aside.</source>
        <translation>Kan &apos;%1&apos; niet opzijzetten.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet verwijderen.</translation>
    </message>
    <message>
        <source>Could not copy &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet kopiëren.</translation>
    </message>
    <message>
        <source>Could not copy the journal of &apos;%1&apos;.</source>
        <translation>Kan het journaal van &apos;%1&apos; niet kopiëren.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged beyond repair; it has not been changed.</source>
        <translation>Het register &apos;%1&apos; is onherstelbaar beschadigd; het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>report catalogue</source>
        <extracomment>Named in messages such as &quot;The report catalogue &apos;...&apos; is damaged.&quot;</extracomment>
        <translation>rapportcatalogus</translation>
    </message>
</context>
<context>
    <name>DatedBackups</name>
    <message>
        <source>Could not read the report catalogue &apos;%1&apos;: %2</source>
        <translation>Kan de rapportcatalogus &apos;%1&apos; niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not write the report catalogue&apos;s copy &apos;%1&apos;: %2</source>
        <translation>Kan de kopie &apos;%1&apos; van de rapportcatalogus niet schrijven: %2</translation>
    </message>
    <message>
        <source>The backup folder &apos;%1&apos; does not exist.</source>
        <translation>De back-upmap &apos;%1&apos; bestaat niet.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>geef de map van het register op.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 vereist een waarde.</translation>
    </message>
    <message>
        <source>give --person or --key, not both.</source>
        <translation>geef --person of --key op, niet beide.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID, a whole number; &apos;%1&apos; is not one.</source>
        <translation>--person vereist het ID van een persoon, een geheel getal; &apos;%1&apos; is dat niet.</translation>
    </message>
    <message>
        <source>--since needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--since vereist een datum als YYYY-MM-DD; &apos;%1&apos; is dat niet.</translation>
    </message>
    <message>
        <source>--until needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--until vereist een datum als YYYY-MM-DD; &apos;%1&apos; is dat niet.</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1 %2&apos; wordt niet begrepen (of is twee keer opgegeven).</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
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
      elke wijziging in het register, oudste eerst: wanneer (UTC), wie, welke
      werkplek, over wie of welke sleutel, en wat er veranderde, in een zin
      --person ID    alleen de wijzigingen over deze persoon (het PeopleID)
      --key CODE     alleen de wijzigingen over deze sleutel
      --since DATE, --until DATE
                     alleen de wijzigingen vanaf, of tot en met, deze dag
                     (YYYY-MM-DD, UTC)
      --format F     text, een regel per wijziging (de standaard), of csv met
                     de opgeslagen waarden ervoor en erna als JSON
      -o FILE        schrijft naar FILE (- voor standaarduitvoer, een apparaat
                     of een pipe)
</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Brasswick History of Changes</source>
        <translation>Brasswick-wijzigingsgeschiedenis</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made at</extracomment>
        <translation>Werkplek</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Whom or which key a change is about</extracomment>
        <translation>Betreft</translation>
    </message>
    <message>
        <source>No change is recorded for these.</source>
        <translation>Hiervoor is geen wijziging vastgelegd.</translation>
    </message>
    <message>
        <source>person added</source>
        <translation>persoon toegevoegd</translation>
    </message>
    <message>
        <source>person changed</source>
        <translation>persoon gewijzigd</translation>
    </message>
    <message>
        <source>person deleted</source>
        <translation>persoon verwijderd</translation>
    </message>
    <message>
        <source>key added</source>
        <translation>sleutel toegevoegd</translation>
    </message>
    <message>
        <source>key changed</source>
        <translation>sleutel gewijzigd</translation>
    </message>
    <message>
        <source>key deleted</source>
        <translation>sleutel verwijderd</translation>
    </message>
    <message>
        <source>function added</source>
        <translation>toegang toegevoegd</translation>
    </message>
    <message>
        <source>function changed</source>
        <translation>toegang gewijzigd</translation>
    </message>
    <message>
        <source>function deleted</source>
        <translation>toegang verwijderd</translation>
    </message>
    <message>
        <source>assignment issued</source>
        <translation>sleutel uitgegeven</translation>
    </message>
    <message>
        <source>assignment returned</source>
        <translation>sleutel ingeleverd</translation>
    </message>
    <message>
        <source>assignment changed</source>
        <translation>uitgifte gewijzigd</translation>
    </message>
    <message>
        <source>assignment deleted</source>
        <translation>uitgifte verwijderd</translation>
    </message>
    <message>
        <source>lost mark marked lost</source>
        <translation>als verloren gemeld</translation>
    </message>
    <message>
        <source>lost mark marked stolen</source>
        <translation>als gestolen gemeld</translation>
    </message>
    <message>
        <source>lost mark changed</source>
        <translation>verliesmelding gewijzigd</translation>
    </message>
    <message>
        <source>lost mark deleted</source>
        <translation>verliesmelding verwijderd</translation>
    </message>
    <message>
        <source>preference set</source>
        <translation>voorkeur ingesteld</translation>
    </message>
    <message>
        <source>preference changed</source>
        <translation>voorkeur gewijzigd</translation>
    </message>
    <message>
        <source>preference deleted</source>
        <translation>voorkeur verwijderd</translation>
    </message>
    <message>
        <source>counter added</source>
        <translation>teller toegevoegd</translation>
    </message>
    <message>
        <source>counter changed</source>
        <translation>teller gewijzigd</translation>
    </message>
    <message>
        <source>counter deleted</source>
        <translation>teller verwijderd</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>What was changed, and how</extracomment>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>due date set</source>
        <translation>uiterste inleverdatum ingesteld</translation>
    </message>
    <message>
        <source>due date changed</source>
        <translation>uiterste inleverdatum gewijzigd</translation>
    </message>
    <message>
        <source>due date deleted</source>
        <translation>uiterste inleverdatum verwijderd</translation>
    </message>
    <message>
        <source>e-mail address set</source>
        <translation>e-mailadres ingesteld</translation>
    </message>
    <message>
        <source>e-mail address changed</source>
        <translation>e-mailadres gewijzigd</translation>
    </message>
    <message>
        <source>e-mail address deleted</source>
        <translation>e-mailadres verwijderd</translation>
    </message>
    <message>
        <source>reminder sent</source>
        <translation>herinnering verstuurd</translation>
    </message>
    <message>
        <source>reminder changed</source>
        <translation>herinnering gewijzigd</translation>
    </message>
    <message>
        <source>reminder deleted</source>
        <translation>herinnering verwijderd</translation>
    </message>
</context>
<context>
    <name>HistorySentence</name>
    <message>
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persoon</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Function number</source>
        <translation>Toegangsnummer</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Opent</translation>
    </message>
    <message>
        <source>Issue number</source>
        <translation>Uitgiftenummer</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Uitgiftedatum</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Inleverdatum</translation>
    </message>
    <message>
        <source>Lost or stolen</source>
        <extracomment>Whether a key was lost or stolen</extracomment>
        <translation>Verloren of gestolen</translation>
    </message>
    <message>
        <source>Date lost</source>
        <translation>Datum verloren</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Next person number</source>
        <translation>Volgend persoonsnummer</translation>
    </message>
    <message>
        <source>Next function number</source>
        <translation>Volgend toegangsnummer</translation>
    </message>
    <message>
        <source>Next issue number</source>
        <translation>Volgend uitgiftenummer</translation>
    </message>
    <message>
        <source>Receipt terms</source>
        <translation>Voorwaarden ontvangstbewijs</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>gestolen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <extracomment>%1 is a field&apos;s caption, %2 its new value</extracomment>
        <translation>%1 ingesteld op %2</translation>
    </message>
    <message>
        <source>%1 cleared (was %2)</source>
        <extracomment>%1 is a field&apos;s caption, %2 the value it held</extracomment>
        <translation>%1 gewist (was %2)</translation>
    </message>
    <message>
        <source>%1 changed from %2 to %3</source>
        <extracomment>%1 is a field&apos;s caption, %2 and %3 its values before and after</extracomment>
        <translation>%1 gewijzigd van %2 in %3</translation>
    </message>
    <message>
        <source>Person %1 added</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Persoon %1 toegevoegd</translation>
    </message>
    <message>
        <source>Person %1 added (comments: %2)</source>
        <extracomment>%1 is a person&apos;s name, %2 the comments typed about them</extracomment>
        <translation>Persoon %1 toegevoegd (opmerkingen: %2)</translation>
    </message>
    <message>
        <source>Person %1 deleted</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Persoon %1 verwijderd</translation>
    </message>
    <message>
        <source>Key %1 added</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Sleutel %1 toegevoegd</translation>
    </message>
    <message>
        <source>Key %1 deleted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Sleutel %1 verwijderd</translation>
    </message>
    <message>
        <source>Key %1 now opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opens</extracomment>
        <translation>Sleutel %1 opent nu %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opened</extracomment>
        <translation>Sleutel %1 opent niet meer %2</translation>
    </message>
    <message>
        <source>What key %1 opens changed from %2 to %3</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 what it opened before and opens now</extracomment>
        <translation>Wat sleutel %1 opent gewijzigd van %2 in %3</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 what changed</extracomment>
        <translation>Sleutel %1: %2</translation>
    </message>
    <message>
        <source>Key %1 issued to %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Sleutel %1 op %3 uitgegeven aan %2</translation>
    </message>
    <message>
        <source>Key %1 returned by %2 on %3 (issued %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Sleutel %1 op %3 ingeleverd door %2 (uitgegeven op %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Uitgifte van sleutel %1 aan %2 verwijderd (uitgegeven op %3)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3, returned %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Uitgifte van sleutel %1 aan %2 verwijderd (uitgegeven op %3, ingeleverd op %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Uitgifte van sleutel %1 aan %2: %3</translation>
    </message>
    <message>
        <source>Key %1 marked stolen from %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Sleutel %1 van %2 op %3 als gestolen gemeld</translation>
    </message>
    <message>
        <source>Key %1 marked lost by %2 on %3</source>
        <translation>Sleutel %1 door %2 op %3 als verloren gemeld</translation>
    </message>
    <message>
        <source>Key %1 no longer marked stolen from %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Sleutel %1 van %2 niet meer als gestolen gemeld</translation>
    </message>
    <message>
        <source>Key %1 no longer marked lost by %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Sleutel %1 van %2 niet meer als verloren gemeld</translation>
    </message>
    <message>
        <source>Loss of key %1 by %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Verlies van sleutel %1 door %2: %3</translation>
    </message>
    <message>
        <source>Setting %1 removed</source>
        <extracomment>%1 is the name of a setting of the register</extracomment>
        <translation>Instelling %1 verwijderd</translation>
    </message>
    <message>
        <source>Setting %1 set to %2</source>
        <extracomment>%1 is the name of a setting, %2 its value</extracomment>
        <translation>Instelling %1 ingesteld op %2</translation>
    </message>
    <message>
        <source>Setting %1 changed from %2 to %3</source>
        <extracomment>%1 is the name of a setting, %2 and %3 its values before and after</extracomment>
        <translation>Instelling %1 gewijzigd van %2 in %3</translation>
    </message>
    <message>
        <source>Counters for new numbers set up</source>
        <extracomment>The numbers the register gives the next person, function and issue</extracomment>
        <translation>Tellers voor nieuwe nummers aangemaakt</translation>
    </message>
    <message>
        <source>person %1</source>
        <extracomment>%1 is a person&apos;s number</extracomment>
        <translation>persoon %1</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>%1 is a person&apos;s name, %2 a key&apos;s code</extracomment>
        <translation>%1, sleutel %2</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>sleutel %1</translation>
    </message>
    <message>
        <source>Due back</source>
        <extracomment>The day a key must be back</extracomment>
        <translation>Uiterste inleverdatum</translation>
    </message>
    <message>
        <source>Key %1 held by %2 due back on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Sleutel %1 in bezit van %2 uiterlijk op %3 in te leveren</translation>
    </message>
    <message>
        <source>Key %1 held by %2 no longer due back on a set day</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Sleutel %1 in bezit van %2 heeft geen uiterste inleverdatum meer</translation>
    </message>
    <message>
        <source>Key %1 held by %2 now due back on %4 instead of %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Sleutel %1 in bezit van %2 nu uiterlijk op %4 in te leveren in plaats van op %3</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>E-mail address of %1 set to %2</source>
        <extracomment>%1 is a person&apos;s name, %2 an e-mail address</extracomment>
        <translation>E-mailadres van %1 ingesteld op %2</translation>
    </message>
    <message>
        <source>E-mail address of %1 removed</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>E-mailadres van %1 verwijderd</translation>
    </message>
    <message>
        <source>E-mail address of %1 changed from %2 to %3</source>
        <extracomment>%1 is a person&apos;s name, %2 and %3 e-mail addresses</extracomment>
        <translation>E-mailadres van %1 gewijzigd van %2 in %3</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 sent by e-mail to %3 on %4</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 an e-mail address, %4 a date</extracomment>
        <translation>Herinnering aan %1 over sleutels %2 op %4 per e-mail verstuurd naar %3</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 printed as a letter on %3</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 a date</extracomment>
        <translation>Herinnering aan %1 over sleutels %2 op %3 als brief afgedrukt</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 how many copies of it were cut</extracomment>
        <translation>Gemaakte exemplaren van sleutel %1: %2</translation>
    </message>
    <message>
        <source>Copies of key %1 no longer counted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Exemplaren van sleutel %1 worden niet meer geteld</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %3 instead of %2</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 how many copies of it were cut, before and after</extracomment>
        <translation>Gemaakte exemplaren van sleutel %1: %3 in plaats van %2</translation>
    </message>
    <message>
        <source>Key %1 now opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opens everything of</extracomment>
        <translation>Sleutel %1 opent nu alles wat sleutel %2 opent</translation>
    </message>
    <message>
        <source>Key %1 no longer opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opened everything of</extracomment>
        <translation>Sleutel %1 opent niet meer alles wat sleutel %2 opent</translation>
    </message>
    <message>
        <source>Key %1 held by %2 is copy No. %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Sleutel %1 bij %2 is exemplaar nr. %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2: copy number %3 no longer recorded</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Sleutel %1 bij %2: exemplaarnummer %3 niet meer vastgelegd</translation>
    </message>
</context>
<context>
    <name>ImpactReport</name>
    <message>
        <source>Brasswick Report of What Losing %1 Costs</source>
        <translation>Brasswick-rapport van wat het verlies van %1 kost</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>%1 opens nothing recorded, itself or through keys it masters: no lock is known to need changing.</source>
        <translation>%1 opent niets wat is vastgelegd, zelf of via de sleutels eronder: er is geen slot bekend dat vervangen moet worden.</translation>
    </message>
    <message>
        <source>Locks to Change:</source>
        <translation>Te vervangen sloten:</translation>
    </message>
    <message>
        <source>Keys That Open Them:</source>
        <translation>Sleutels die ze openen:</translation>
    </message>
    <message>
        <source>  (the key lost)</source>
        <extracomment>the key whose loss the report is about</extracomment>
        <translation>  (de verloren sleutel)</translation>
    </message>
    <message>
        <source>  (master key)</source>
        <translation>  (loper)</translation>
    </message>
    <message>
        <source>No one holds one of them now.</source>
        <translation>Niemand heeft er nu een.</translation>
    </message>
    <message>
        <source>People Who Hold Them Now:</source>
        <translation>Personen die ze nu hebben:</translation>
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
        <translation>(leeg)</translation>
    </message>
    <message>
        <source>Line %1: %2 (duplicate: %3)</source>
        <translation>Regel %1: %2 (dubbel: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2 (not imported: %3)</source>
        <translation>Regel %1: %2 (niet geïmporteerd: %3)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
</context>
<context>
    <name>KeyAudits</name>
    <message>
        <source>Key audit %1, started %2</source>
        <extracomment>%1 is the audit&apos;s name, %2 the day it started</extracomment>
        <translation>Sleutelcontrole %1, gestart op %2</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>gezien</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>niet gezien</translation>
    </message>
    <message>
        <source>reported lost</source>
        <translation>als verloren gemeld</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>nog niet gecontroleerd</translation>
    </message>
    <message>
        <source>Audit %1 is closed: what it found stays as it is.</source>
        <translation>Controle %1 is afgesloten: de bevindingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>There is no audit %1.</source>
        <translation>Er is geen controle %1.</translation>
    </message>
    <message>
        <source>Audit %1 does not cover that: a key out when it started, or a key code of the register with a count of 0 or more.</source>
        <translation>Controle %1 omvat dat niet: ze omvat een sleutel die bij de start was uitgegeven, of een sleutelcode uit het register met een aantal van 0 of meer.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Houder: %1</translation>
    </message>
    <message>
        <source>Please confirm that you hold each of these keys, and sign below.</source>
        <translation>Bevestig dat u elk van deze sleutels in bezit hebt, en onderteken hieronder.</translation>
    </message>
    <message>
        <source>Signed: %1   Date: %2</source>
        <extracomment>%1 and %2 are lines to write on</extracomment>
        <translation>Handtekening: %1   Datum: %2</translation>
    </message>
    <message>
        <source>%1 keys out: %2 seen, %3 not seen, %4 reported lost, %5 back since, %6 not checked.</source>
        <translation>%1 sleutels uitgegeven: %2 gezien, %3 niet gezien, %4 als verloren gemeld, %5 inmiddels ingeleverd, %6 niet gecontroleerd.</translation>
    </message>
    <message>
        <source>Closed on %1.</source>
        <translation>Afgesloten op %1.</translation>
    </message>
    <message>
        <source>Still open.</source>
        <translation>Nog open.</translation>
    </message>
    <message>
        <source>Every key out was confirmed.</source>
        <translation>Elke uitgegeven sleutel is bevestigd.</translation>
    </message>
    <message>
        <source>Copies in the cabinet:</source>
        <translation>Exemplaren in de sleutelkast:</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>The barcode library could not start.</source>
        <translation>De streepjescodebibliotheek kon niet starten.</translation>
    </message>
    <message>
        <source>The key code %1 cannot be drawn as %2: %3</source>
        <translation>De sleutelcode %1 kan niet als %2 getekend worden: %3</translation>
    </message>
    <message>
        <source>a QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>A4, 3 by 8 labels of 70 by 37 mm</source>
        <translation>A4, 3 bij 8 labels van 70 bij 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 by 7 labels of 99.1 by 38.1 mm</source>
        <translation>A4, 2 bij 7 labels van 99,1 bij 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 by 10 labels of 2 5/8 by 1 inch</source>
        <translation>Letter, 3 bij 10 labels van 2 5/8 bij 1 inch</translation>
    </message>
    <message>
        <source>Letter, 2 by 10 labels of 4 by 1 inch</source>
        <translation>Letter, 2 bij 10 labels van 4 bij 1 inch</translation>
    </message>
    <message>
        <source>Key tags</source>
        <translation>Sleutellabels</translation>
    </message>
    <message>
        <source>The tags could not be drawn.</source>
        <translation>De labels konden niet getekend worden.</translation>
    </message>
</context>
<context>
    <name>LockWait</name>
    <message>
        <source>--wait needs a number of seconds from 0 to %1.</source>
        <translation>--wait vereist een aantal seconden van 0 tot en met %1.</translation>
    </message>
    <message>
        <source>--wait is given twice.</source>
        <translation>--wait is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy of the program that has the register to itself (after a repair) to close it; it is still open there. Try again later, or give a longer --wait.</source>
        <translation>%1 s gewacht tot een ander exemplaar van het programma, dat het register (na een reparatie) voor zich alleen heeft, het zou sluiten; het is daar nog open. Probeer het later opnieuw, of geef een langere --wait op.</translation>
    </message>
    <message>
        <source>another copy&apos;s lock on the register got in the way of this command after it had begun (%1). Try again.</source>
        <extracomment>%1 is the database&apos;s own message</extracomment>
        <translation>de vergrendeling van een ander exemplaar op het register zat deze opdracht in de weg nadat die was begonnen (%1). Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy&apos;s lock on the register (a write in progress, or sqlite3 or psql holding a transaction open) to be released; it is still held. Try again later, or give a longer --wait.</source>
        <translation>%1 s gewacht tot de vergrendeling van een ander exemplaar op het register (een schrijfactie die bezig is, of sqlite3 of psql die een transactie openhoudt) zou worden vrijgegeven; die is nog actief. Probeer het later opnieuw, of geef een langere --wait op.</translation>
    </message>
    <message>
        <source>waited %1 s for the register&apos;s server to take connections again; it still does not. Try again later, or give a longer --wait. %2</source>
        <extracomment>%2 is the error, which names the server</extracomment>
        <translation>%1 s gewacht tot de server van het register weer verbindingen zou aannemen; dat doet hij nog steeds niet. Probeer het later opnieuw, of geef een langere --wait op. %2</translation>
    </message>
</context>
<context>
    <name>LostKeysReport</name>
    <message>
        <source>Brasswick Report of Lost and Stolen Keys</source>
        <translation>Brasswick-rapport: verloren en gestolen sleutels</translation>
    </message>
    <message>
        <source>No key is marked lost or stolen.</source>
        <translation>Er is geen sleutel gemarkeerd als verloren of gestolen.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>When the key went missing</extracomment>
        <translation>Vermist</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The person the key went missing from</extracomment>
        <translation>Van</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What the key opens</extracomment>
        <translation>Opent</translation>
    </message>
    <message>
        <source>Still Held By</source>
        <translation>Nog in bezit van</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>%1   %2   from %3</source>
        <translation>%1   %2   van %3</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notitie: %1</translation>
    </message>
    <message>
        <source>Opens:</source>
        <extracomment>Followed by the list of what the key opens</extracomment>
        <translation>Opent:</translation>
    </message>
    <message>
        <source>No one else holds this key.</source>
        <translation>Niemand anders heeft deze sleutel.</translation>
    </message>
    <message>
        <source>Still held by:</source>
        <translation>Nog in bezit van:</translation>
    </message>
    <message>
        <source>%1 No. %2</source>
        <extracomment>a key code and the number stamped on the copy that went missing</extracomment>
        <translation>%1 nr. %2</translation>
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
        <translation>Gestolen</translation>
    </message>
</context>
<context>
    <name>MailSender</name>
    <message>
        <source>The mail library could not start.</source>
        <translation>De e-mailbibliotheek kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the message: %2</source>
        <translation>De mailserver %1 heeft het bericht niet aangenomen: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>&apos;%1&apos; is geen e-mailadres.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>&apos;%1&apos; is not the name of a mail server.</source>
        <translation>&apos;%1&apos; is geen naam van een mailserver.</translation>
    </message>
    <message>
        <source>%1 is not a port: give 1 to 65535.</source>
        <translation>%1 is geen poort: geef 1 tot en met 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address to send from.</source>
        <translation>&apos;%1&apos; is geen e-mailadres om vanaf te versturen.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>De gebruikersnaam bevat een regeleinde.</translation>
    </message>
    <message>
        <source>The file does not hold a certificate in PEM form (&quot;-----BEGIN CERTIFICATE-----&quot;).</source>
        <translation>Het bestand bevat geen certificaat in PEM-vorm (&quot;-----BEGIN CERTIFICATE-----&quot;).</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Register...</source>
        <translation>&amp;Nieuw register...</translation>
    </message>
    <message>
        <source>&amp;Open Register...</source>
        <translation>Register &amp;openen...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>&amp;Recente registers</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>&amp;People from CSV...</source>
        <translation>&amp;Personen uit CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open from CSV...</source>
        <translation>&amp;Sleutels en toegangen uit CSV...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;People to CSV...</source>
        <translation>&amp;Personen naar CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open to CSV...</source>
        <translation>&amp;Sleutels en toegangen naar CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments to CSV...</source>
        <translation>&amp;Uitgiften naar CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Sleutels</translation>
    </message>
    <message>
        <source>&amp;Maintain Keys</source>
        <translation>Sleutels &amp;beheren</translation>
    </message>
    <message>
        <source>&amp;Find Key by Function</source>
        <translation>Sleutel &amp;zoeken op toegang</translation>
    </message>
    <message>
        <source>&amp;Print Receipt for the Selected Key</source>
        <translation>&amp;Ontvangstbewijs afdrukken voor de geselecteerde sleutel</translation>
    </message>
    <message>
        <source>Receipt &amp;Terms...</source>
        <translation>Voor&amp;waarden ontvangstbewijs...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapporten</translation>
    </message>
    <message>
        <source>Ta&amp;ble Format</source>
        <translation>Ta&amp;belvorm</translation>
    </message>
    <message>
        <source>&amp;List Format</source>
        <translation>&amp;Lijstvorm</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File</source>
        <translation>&amp;Opslaan in bestand</translation>
    </message>
    <message>
        <source>Include &amp;Issue Dates</source>
        <translation>Met &amp;uitgiftedatums</translation>
    </message>
    <message>
        <source>Include &amp;Returned Keys</source>
        <translation>Met &amp;ingeleverde sleutels</translation>
    </message>
    <message>
        <source>&amp;Keys &amp;&amp; Functions</source>
        <translation>&amp;Sleutels &amp;&amp; toegangen</translation>
    </message>
    <message>
        <source>Keys &amp;&amp; F&amp;unctions &amp;&amp; People</source>
        <translation>Sleutels &amp;&amp; &amp;toegangen &amp;&amp; personen</translation>
    </message>
    <message>
        <source>&amp;People &amp;&amp; Keys</source>
        <translation>&amp;Personen &amp;&amp; sleutels</translation>
    </message>
    <message>
        <source>Pe&amp;ople &amp;&amp; Keys &amp;&amp; Functions</source>
        <translation>P&amp;ersonen &amp;&amp; sleutels &amp;&amp; toegangen</translation>
    </message>
    <message>
        <source>People &amp;&amp; Keys &amp;&amp; Functions &amp;&amp; Comme&amp;nts</source>
        <translation>Personen &amp;&amp; sleutels &amp;&amp; toegangen &amp;&amp; op&amp;merkingen</translation>
    </message>
    <message>
        <source>&amp;Functions &amp;&amp; Keys</source>
        <translation>Toeg&amp;angen &amp;&amp; sleutels</translation>
    </message>
    <message>
        <source>Functions &amp;&amp; Keys &amp;&amp; P&amp;eople</source>
        <translation>Toegangen &amp;&amp; sleutels &amp;&amp; perso&amp;nen</translation>
    </message>
    <message>
        <source>Keys Out &amp;Too Long...</source>
        <translation>Sleutels te lan&amp;g uitgegeven...</translation>
    </message>
    <message>
        <source>Lost and &amp;Stolen Keys</source>
        <translation>&amp;Verloren en gestolen sleutels</translation>
    </message>
    <message>
        <source>&amp;History of This Person</source>
        <translation>Gesc&amp;hiedenis van deze persoon</translation>
    </message>
    <message>
        <source>History of &amp;Changes...</source>
        <translation>&amp;Wijzigingsgeschiedenis...</translation>
    </message>
    <message>
        <source>Custo&amp;m Reports</source>
        <translation>Eigen &amp;rapporten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Zelfstudie</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Inhoud	F1</translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation>Help &amp;doorzoeken...</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Help &amp;gebruiken</translation>
    </message>
    <message>
        <source>&amp;About Brasswick</source>
        <translation>&amp;Over Brasswick</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Back-up...</translation>
    </message>
    <message>
        <source>&amp;Return All Keys of This Person...</source>
        <translation>Alle sleutels van deze persoon &amp;innemen...</translation>
    </message>
    <message>
        <source>Mark a Key &amp;Lost or Stolen...</source>
        <translation>Sleutel als &amp;verloren of gestolen markeren...</translation>
    </message>
    <message>
        <source>&amp;People and Their Keys...</source>
        <translation>&amp;Personen en hun sleutels...</translation>
    </message>
    <message>
        <source>Peoples &amp;Names...</source>
        <translation>&amp;Namen van personen...</translation>
    </message>
    <message>
        <source>&amp;Keys and Functions...</source>
        <translation>&amp;Sleutels en toegangen...</translation>
    </message>
    <message>
        <source>Change &amp;Due Date...</source>
        <translation>&amp;Uiterste inleverdatum wijzigen...</translation>
    </message>
    <message>
        <source>Keys Over&amp;due</source>
        <translation>Sleutels over tij&amp;d</translation>
    </message>
    <message>
        <source>Send Remi&amp;nders...</source>
        <translation>&amp;Herinneringen versturen...</translation>
    </message>
    <message>
        <source>Key &amp;Audit...</source>
        <translation>Sleutel&amp;controle...</translation>
    </message>
    <message>
        <source>Keys in the C&amp;abinet</source>
        <translation>Sleutels in de sleutel&amp;kast</translation>
    </message>
    <message>
        <source>Print Key Ta&amp;gs...</source>
        <translation>Sleutel&amp;labels afdrukken...</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>Weerg&amp;ave</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
</context>
<context>
    <name>OfficeOverview</name>
    <message>
        <source>Key office overview, %1</source>
        <translation>Overzicht van het sleutelbeheer, %1</translation>
    </message>
    <message>
        <source>Keys out now: %1</source>
        <translation>Nu uitgegeven sleutels: %1</translation>
    </message>
    <message>
        <source>Keys overdue: %1</source>
        <translation>Sleutels over tijd: %1</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year: %1</source>
        <translation>Dit jaar verloren of gestolen sleutels: %1</translation>
    </message>
    <message>
        <source>People holding keys: %1</source>
        <translation>Personen met sleutels: %1</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Ingeleverd</translation>
    </message>
    <message>
        <source>Out at the end</source>
        <translation>Uitgegeven aan het eind</translation>
    </message>
    <message>
        <source>Keys most often out in the last 12 months:</source>
        <translation>Vaakst uitgegeven sleutels in de afgelopen 12 maanden:</translation>
    </message>
    <message>
        <source>  none issued</source>
        <translation>  geen uitgegeven</translation>
    </message>
    <message>
        <source>  %1: issued once</source>
        <translation>  %1: één keer uitgegeven</translation>
    </message>
    <message>
        <source>  %1: issued %2 times</source>
        <translation>  %1: %2 keer uitgegeven</translation>
    </message>
</context>
<context>
    <name>OverdueReport</name>
    <message>
        <source>Brasswick Report of Keys Out More Than %1 Days</source>
        <translation>Brasswick-rapport: sleutels langer dan %1 dagen uitgegeven</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 day ago.</source>
        <translation>Geen sleutel is al langer dan %1 dag uitgegeven.</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 days ago.</source>
        <translation>Geen sleutel is al langer dan %1 dagen uitgegeven.</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Dagen uit</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 day out</source>
        <translation>%1   %2   Uitgegeven: %3   %4 dag uit</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 days out</source>
        <translation>%1   %2   Uitgegeven: %3   %4 dagen uit</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue</source>
        <translation>Brasswick-rapport: sleutels over tijd</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue or Due Within %1 Days</source>
        <translation>Brasswick-rapport: sleutels over tijd of binnen %1 dagen in te leveren</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>The day a key is due back</extracomment>
        <translation>Uiterste datum</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>How many days after its due date a key is still out</extracomment>
        <translation>Dagen te laat</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3</source>
        <translation>%1   %2   Uiterste datum: %3</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 day late</source>
        <translation>%1   %2   Uiterste datum: %3   %4 dag te laat</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 days late</source>
        <translation>%1   %2   Uiterste datum: %3   %4 dagen te laat</translation>
    </message>
    <message>
        <source>No key still out is overdue or due within %1 days.</source>
        <translation>Geen uitgegeven sleutel is over tijd of binnen %1 dagen in te leveren.</translation>
    </message>
    <message>
        <source>No key still out is overdue.</source>
        <translation>Geen uitgegeven sleutel is over tijd.</translation>
    </message>
</context>
<context>
    <name>OverviewCommand</name>
    <message>
        <source>--format needs text or csv.</source>
        <translation>--format vereist text of csv.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geef de gegevensmap op met het register.</translation>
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
      het sleutelbeheer in één oogopslag: uitgegeven sleutels, sleutels over
      tijd, dit jaar verloren of gestolen sleutels, personen met sleutels,
      uitgegeven en ingeleverde sleutels in elk van de afgelopen 12 maanden
      met de uitgegeven sleutels aan het eind van elke maand, en de 10
      sleutels die in die maanden het vaakst zijn uitgegeven; csv geeft één
      tabel (Figure,Of,Value)
</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Brasswick report</source>
        <translation>Brasswick-rapport</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>De pagina&apos;s konden niet worden getekend.</translation>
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
        <translation>Schijf- of netwerkfout: de verbinding met het register op %1 is verbroken (%2). Controleer het netwerk en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>De gevraagde wijzigingen zijn niet gelukt, omdat ze dubbele waarden in de index of de primaire sleutel zouden opleveren.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Kan niet bijwerken; het register is vergrendeld door een andere gebruiker.</translation>
    </message>
    <message>
        <source>The register&apos;s server on %1 cancelled the work (%2).</source>
        <translation>De server van het register op %1 heeft het werk afgebroken (%2).</translation>
    </message>
    <message>
        <source>You do not have permission to do this on the register on %1: %2</source>
        <translation>U hebt geen toestemming om dit te doen in het register op %1: %2</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Kan niet bijwerken. Het register is alleen-lezen.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Fout in query: %1</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Schijf- of netwerkfout: %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>where the server runs, when it runs on this desk&apos;s own computer</extracomment>
        <translation>deze computer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the database, %2 the server&apos;s host, as in &quot;keys on db.example.org&quot;</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 is the user, %2 the database and server, as in &quot;clerk for keys on db.example.org&quot;</extracomment>
        <translation>%1 voor %2</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1. The password goes in ~/.pgpass or PGPASSWORD, or is typed when asked.</source>
        <translation>De server heeft de verbinding met het register geweigerd: %1. Het wachtwoord hoort in ~/.pgpass of PGPASSWORD, of wordt getypt wanneer erom wordt gevraagd.</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1.</source>
        <translation>De server heeft de verbinding met het register geweigerd: %1.</translation>
    </message>
    <message>
        <source>Could not find the register&apos;s database: %1</source>
        <translation>Kan de database van het register niet vinden: %1</translation>
    </message>
    <message>
        <source>Disk or network error: could not reach the register&apos;s server (%1).</source>
        <translation>Schijf- of netwerkfout: de server van het register is niet bereikbaar (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s password for %1 could not be made: %2</source>
        <translation>Het serverwachtwoord voor %1 kon niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Het register is gesloten.</translation>
    </message>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost while a change was being saved, so it may or may not have been saved. Look at the register again before you repeat it.</source>
        <translation>Schijf- of netwerkfout: de verbinding met het register op %1 is verbroken terwijl een wijziging werd opgeslagen; die is dus misschien wel, misschien niet opgeslagen. Bekijk het register opnieuw voordat u de wijziging herhaalt.</translation>
    </message>
    <message>
        <source>The register&apos;s server is reached over TLS and its certificate checked (sslmode=%1), but the root certificate to check it with is not there: %2. Put the certificate of the authority that signed the server&apos;s certificate in that file, or name the file with sslrootcert= in the server line of brasswick.conf.</source>
        <translation>De server van het register wordt via TLS bereikt en het certificaat ervan wordt gecontroleerd (sslmode=%1), maar het rootcertificaat om het mee te controleren ontbreekt: %2. Zet het certificaat van de certificeringsinstantie die het certificaat van de server heeft ondertekend in dat bestand, of noem het bestand met sslrootcert= in de serverregel van brasswick.conf.</translation>
    </message>
    <message>
        <source>Disk or network error: the register&apos;s servers answer, but none of them takes changes now: they are standbys, and no primary is there (one may be taking over). Try again in a moment. (%1)</source>
        <translation>Schijf- of netwerkfout: de servers van het register antwoorden, maar geen van hen neemt nu wijzigingen aan: het zijn standby-servers en er is geen primaire server (misschien neemt er een het over). Probeer het zo meteen opnieuw. (%1)</translation>
    </message>
</context>
<context>
    <name>ReceiptReport</name>
    <message>
        <source>Key: %1</source>
        <translation>Sleutel: %1</translation>
    </message>
    <message>
        <source>Opens: (nothing recorded)</source>
        <translation>Opent: (niets vastgelegd)</translation>
    </message>
    <message>
        <source>Opens:</source>
        <translation>Opent:</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Uitgegeven: %1</translation>
    </message>
    <message>
        <source>(no date recorded)</source>
        <translation>(geen datum vastgelegd)</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Ingeleverd: %1</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the key office</source>
        <translation>Ontvangstbewijs inlevering sleutel: exemplaar voor het sleutelbeheer</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the holder</source>
        <translation>Ontvangstbewijs inlevering sleutel: exemplaar voor de houder</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the key office</source>
        <translation>Ontvangstbewijs sleutel: exemplaar voor het sleutelbeheer</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the holder</source>
        <translation>Ontvangstbewijs sleutel: exemplaar voor de houder</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Houder: %1</translation>
    </message>
    <message>
        <source>Returned by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Ingeleverd door de houder: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Received by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Ontvangen door: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Received by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Ontvangen door de houder: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Issued by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Uitgegeven door: %1   Datum: %2</translation>
    </message>
    <message>
        <source>Brasswick Key Return Receipt</source>
        <translation>Brasswick-ontvangstbewijs inlevering sleutel</translation>
    </message>
    <message>
        <source>Brasswick Key Receipt</source>
        <translation>Brasswick-ontvangstbewijs sleutel</translation>
    </message>
    <message>
        <source>Page %d of %n</source>
        <extracomment>%d is the page number, %n the number of pages</extracomment>
        <translation>Pagina %d van %n</translation>
    </message>
    <message>
        <source>cut here</source>
        <translation>hier knippen</translation>
    </message>
    <message>
        <source>Due back: %1</source>
        <extracomment>the day the holder must bring the key back</extracomment>
        <translation>Uiterste inleverdatum: %1</translation>
    </message>
    <message>
        <source>Key: %1, copy No. %2</source>
        <extracomment>a key code and the number stamped on this copy of it</extracomment>
        <translation>Sleutel: %1, exemplaar nr. %2</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>&amp;Add Another</source>
        <translation>&amp;Nog een</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Nieuw</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>This record has been deleted by another user.</source>
        <translation>Dit record is verwijderd door een andere gebruiker.</translation>
    </message>
    <message>
        <source>The recordset has been closed.</source>
        <translation>De recordset is gesloten.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>De tabel &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Geen huidig record.</translation>
    </message>
    <message>
        <source>Cannot update. The recordset is read-only.</source>
        <translation>Kan niet bijwerken. De recordset is alleen-lezen.</translation>
    </message>
    <message>
        <source>Another user changed this record while you were editing it, so your change was not saved. Save again to replace their change, or cancel to see it.</source>
        <translation>Een andere gebruiker heeft dit record gewijzigd terwijl u het bewerkte, dus uw wijziging is niet opgeslagen. Sla opnieuw op om de wijziging van de ander te vervangen, of annuleer om die te bekijken.</translation>
    </message>
</context>
<context>
    <name>RegisterRoles</name>
    <message>
        <source>Your role, %1, may not add or change people.</source>
        <translation>Uw rol, %1, mag geen personen toevoegen of wijzigen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete people.</source>
        <translation>Uw rol, %1, mag geen personen verwijderen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not issue or return keys.</source>
        <translation>Uw rol, %1, mag geen sleutels uitgeven of innemen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete key assignments.</source>
        <translation>Uw rol, %1, mag geen sleuteluitgiften verwijderen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the key catalogue.</source>
        <translation>Uw rol, %1, mag de sleutelcatalogus niet wijzigen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not import people or keys.</source>
        <translation>Uw rol, %1, mag geen personen of sleutels importeren.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the receipt terms.</source>
        <translation>Uw rol, %1, mag de voorwaarden op het ontvangstbewijs niet wijzigen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not see the history of changes or back up the register.</source>
        <translation>Uw rol, %1, mag de wijzigingsgeschiedenis niet inzien en geen back-up van het register maken.</translation>
    </message>
    <message>
        <source>people</source>
        <translation>personen</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>sleutels</translation>
    </message>
    <message>
        <source>what keys open</source>
        <translation>de toegangen van sleutels</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>sleuteluitgiften</translation>
    </message>
    <message>
        <source>lost or stolen marks</source>
        <translation>meldingen van verlies of diefstal</translation>
    </message>
    <message>
        <source>the receipt terms and other settings</source>
        <translation>de voorwaarden op het ontvangstbewijs en andere instellingen</translation>
    </message>
    <message>
        <source>the register&apos;s counters</source>
        <translation>de tellers van het register</translation>
    </message>
    <message>
        <source>the history of changes</source>
        <translation>de wijzigingsgeschiedenis</translation>
    </message>
    <message>
        <source>the register&apos;s version</source>
        <translation>de versie van het register</translation>
    </message>
    <message>
        <source>this part of the register</source>
        <translation>dit deel van het register</translation>
    </message>
    <message>
        <source>owner of the register</source>
        <translation>eigenaar van het register</translation>
    </message>
    <message>
        <source>key administrator</source>
        <translation>sleutelbeheerder</translation>
    </message>
    <message>
        <source>key clerk</source>
        <translation>sleutelmedewerker</translation>
    </message>
    <message>
        <source>auditor</source>
        <extracomment>the register&apos;s role</extracomment>
        <translation>controleur</translation>
    </message>
    <message>
        <source>none on this register</source>
        <translation>geen rol in dit register</translation>
    </message>
    <message>
        <source>You have no role on this register. Ask its administrator to give you one (key clerk, key administrator or auditor).</source>
        <translation>U hebt geen rol in dit register. Vraag de beheerder ervan om u er een te geven (sleutelmedewerker, sleutelbeheerder of controleur).</translation>
    </message>
    <message>
        <source>Your role, %1, may not add %2.</source>
        <extracomment>%1 is the role, %2 what the role may not add to, such as &quot;key assignments&quot;</extracomment>
        <translation>Uw rol, %1, mag niets toevoegen aan %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete %2.</source>
        <extracomment>%1 is the role, %2 what the role may not delete, such as &quot;key assignments&quot;</extracomment>
        <translation>Uw rol, %1, mag niets verwijderen uit %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not read %2.</source>
        <extracomment>%1 is the role, %2 what the role may not read, such as &quot;the history of changes&quot;</extracomment>
        <translation>Uw rol, %1, mag %2 niet lezen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change %2.</source>
        <extracomment>%1 is the role, %2 what the role may not change, such as &quot;people&quot;</extracomment>
        <translation>Uw rol, %1, mag %2 niet wijzigen.</translation>
    </message>
    <message>
        <source>the days keys are due back</source>
        <translation>de uiterste inleverdatums van sleutels</translation>
    </message>
    <message>
        <source>people&apos;s e-mail addresses</source>
        <translation>de e-mailadressen van personen</translation>
    </message>
    <message>
        <source>the reminders sent</source>
        <translation>de verstuurde herinneringen</translation>
    </message>
    <message>
        <source>Your role, %1, may not start key audits.</source>
        <translation>Uw rol, %1, mag geen sleutelcontroles starten.</translation>
    </message>
    <message>
        <source>Your role, %1, may not record what an audit found.</source>
        <translation>Uw rol, %1, mag de bevindingen van een controle niet vastleggen.</translation>
    </message>
    <message>
        <source>Your role, %1, may not close key audits.</source>
        <translation>Uw rol, %1, mag geen sleutelcontroles afsluiten.</translation>
    </message>
    <message>
        <source>key audits</source>
        <translation>sleutelcontroles</translation>
    </message>
    <message>
        <source>what key audits found</source>
        <translation>de bevindingen van sleutelcontroles</translation>
    </message>
    <message>
        <source>how many copies of keys were cut</source>
        <translation>hoeveel exemplaren van sleutels er gemaakt zijn</translation>
    </message>
    <message>
        <source>master keys</source>
        <translation>lopers</translation>
    </message>
    <message>
        <source>the numbers of copies handed out</source>
        <translation>de nummers van uitgegeven exemplaren</translation>
    </message>
</context>
<context>
    <name>RegisterSchema</name>
    <message>
        <source>%1: the row counts differ</source>
        <translation>%1: het aantal rijen verschilt</translation>
    </message>
    <message>
        <source>%1: row %2 differs</source>
        <translation>%1: rij %2 verschilt</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>De map &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; it has not been changed.</source>
        <translation>&apos;%1&apos; bestaat al; het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;.</source>
        <translation>Kan &apos;%1&apos; niet aanmaken.</translation>
    </message>
    <message>
        <source>Not a Brasswick register: missing table %1</source>
        <translation>Geen Brasswick-register: de tabel %1 ontbreekt</translation>
    </message>
    <message>
        <source>Settings holds %1 rows instead of one.</source>
        <translation>Settings bevat %1 rijen in plaats van één.</translation>
    </message>
    <message>
        <source>Counter %1 is %2 but %3 already uses %4.</source>
        <translation>Teller %1 staat op %2, maar %3 gebruikt %4 al.</translation>
    </message>
    <message>
        <source>%1 assignment of a person who does not exist: %2</source>
        <translation>Uitgiften aan een persoon die niet bestaat (%1): %2</translation>
    </message>
    <message>
        <source>%1 assignment of a key that does not exist: %2</source>
        <translation>Uitgiften van een sleutel die niet bestaat (%1): %2</translation>
    </message>
    <message>
        <source>%1 function of a key that does not exist: %2</source>
        <translation>Toegangen van een sleutel die niet bestaat (%1): %2</translation>
    </message>
    <message>
        <source>%1 key code that is empty, too long or holds a double quote: %2</source>
        <translation>Sleutelcodes die leeg of te lang zijn of een dubbel aanhalingsteken bevatten (%1): %2</translation>
    </message>
    <message>
        <source>%1 person without a name or with a name over 40 characters: %2</source>
        <translation>Personen zonder naam of met een naam van meer dan 40 tekens (%1): %2</translation>
    </message>
    <message>
        <source>%1 function description over 75 characters: %2</source>
        <translation>Omschrijvingen van toegangen van meer dan 75 tekens (%1): %2</translation>
    </message>
    <message>
        <source>%1 assignment with a date that is not a date: %2</source>
        <translation>Uitgiften met een datum die geen datum is (%1): %2</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Kan bestand &apos;%1&apos; niet vinden.</translation>
    </message>
    <message>
        <source>A journal left by an interrupted write lies beside the register; it needs recovery by a program that may write to it (open it once with Brasswick).</source>
        <translation>Naast het register staat een journaal van een onderbroken schrijfactie; dit moet worden hersteld door een programma dat naar het register mag schrijven (open het één keer met Brasswick).</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <extracomment>%1 is SQLite&apos;s own account of the damage</extracomment>
        <translation>Beschadigd: %1</translation>
    </message>
</context>
<context>
    <name>RegisterSummary</name>
    <message>
        <source>%1 person</source>
        <translation>%1 persoon</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 persoon</numerusform>
            <numerusform>%1 personen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 sleutel</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys</source>
        <translation>
            <numerusform>%1 sleutel</numerusform>
            <numerusform>%1 sleutels</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key out</source>
        <translation>%1 uitgegeven</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys out</source>
        <translation>
            <numerusform>%1 uitgegeven</numerusform>
            <numerusform>%1 uitgegeven</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemindCommand</name>
    <message>
        <source>--within needs a number of days from 0 to %1.</source>
        <translation>--within vereist een aantal dagen van 0 tot en met %1.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf vereist een bestandsnaam, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geef de gegevensmap op met het register.</translation>
    </message>
    <message>
        <source>Give --send, --pdf FILE or --dry-run.</source>
        <translation>Geef --send, --pdf FILE of --dry-run op.</translation>
    </message>
    <message>
        <source>%1 was reminded today already; --again reminds them once more.</source>
        <translation>%1 heeft vandaag al een herinnering gekregen; --again stuurt er nog een.</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: per brief: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: per e-mail: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Niemand heeft een sleutel waaraan herinnerd moet worden.</translation>
    </message>
    <message>
        <source>no mail server is set: set one with brasswick-admin mail-server DIR HOST --sender ADDRESS.</source>
        <translation>er is geen mailserver ingesteld: stel er een in met brasswick-admin mail-server DIR HOST --sender ADDRESS.</translation>
    </message>
    <message>
        <source>no password for %1 on %2: put it in ~/.netrc, or run the command at a terminal.</source>
        <translation>geen wachtwoord voor %1 op %2: zet het in ~/.netrc, of voer de opdracht uit op een terminal.</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: not sent: %3</source>
        <translation>%1 &lt;%2&gt;: niet verstuurd: %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: sent: %3</source>
        <translation>%1 &lt;%2&gt;: verstuurd: %3</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1: letter: %2</source>
        <translation>%1: brief: %2</translation>
    </message>
    <message>
        <source>%1: no e-mail address; needs a letter (--pdf): %2</source>
        <translation>%1: geen e-mailadres; een brief is nodig (--pdf): %2</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 vereist een waarde.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give 1 to 65535.</source>
        <translation>&apos;%1&apos; is geen poort: geef 1 tot en met 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of security: give starttls, tls or none.</source>
        <translation>&apos;%1&apos; is geen soort beveiliging: geef starttls, tls of none.</translation>
    </message>
    <message>
        <source>No mail server is set.</source>
        <translation>Er is geen mailserver ingesteld.</translation>
    </message>
    <message>
        <source>%1 port %2 (%3), from %4</source>
        <translation>%1 poort %2 (%3), afzender %4</translation>
    </message>
    <message>
        <source>, user %1</source>
        <translation>, gebruiker %1</translation>
    </message>
    <message>
        <source>--sender needs the address reminders are sent from.</source>
        <translation>--sender vereist het adres waarvandaan de herinneringen worden verstuurd.</translation>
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
      per persoon één herinnering aan elke sleutel die die persoon heeft en
      waarvan de uiterste inleverdatum voorbij is (of, met --within, die
      binnen DAYS dagen moet worden ingeleverd), in de tekst die in het
      programma is ingesteld (Sleutels &gt; Herinneringen versturen):
      --send         verstuurt de herinnering per e-mail naar elke persoon
                     met een adres, via de mailserver die met mail-server is
                     ingesteld; het wachtwoord van de login komt uit ~/.netrc
                     of uit een vraag op het scherm
      --pdf FILE     brieven, elk een pagina of meer, voor de personen zonder
                     adres
      --dry-run      toont wie waaraan en hoe herinnerd zou worden; er wordt
                     niets verstuurd of vastgelegd
      --again        herinnert ook de personen die vandaag al een herinnering
                     hebben gekregen
      Elke verstuurde of afgedrukte herinnering wordt vastgelegd in de
      geschiedenis. Een bericht dat de server weigert, wordt genoemd op
      standaardfoutuitvoer en niet vastgelegd, en de opdracht eindigt met
      afsluitstatus 1.
  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]
                         [--security starttls|tls|none] [--user NAME]]
                         [--certificate FILE|none]
      toont de mailserver waarlangs herinneringen worden verstuurd, of stelt
      die in (standaard poort 587 met STARTTLS, 465 met tls); er wordt geen
      wachtwoord bewaard
      --certificate FILE  vertrouwt de server op zijn eigen certificaat, of
                     dat van zijn autoriteit (PEM), bewaard in het register
                     voor elke balie; none: weer op de autoriteiten van het
                     systeem
</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Het bestand %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>, trusted by its own certificate</source>
        <translation>, vertrouwd op zijn eigen certificaat</translation>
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
        <translation>Beste {name},

Volgens onze gegevens hebt u de volgende sleutels, die moeten worden ingeleverd:

{keys}

Wilt u ze terugbrengen naar het sleutelbeheer, of ons laten weten als u ze langer nodig hebt?

Het sleutelbeheer, {date}</translation>
    </message>
    <message>
        <source>Keys due back</source>
        <translation>In te leveren sleutels</translation>
    </message>
    <message>
        <source>%1: due back %2, %3 days late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back, %3 days</extracomment>
        <translation>%1: uiterlijk inleveren op %2, %3 dagen te laat</translation>
    </message>
    <message>
        <source>%1: due back %2</source>
        <extracomment>%1 a key and what it opens, %2 the day it is due back</extracomment>
        <translation>%1: uiterlijk inleveren op %2</translation>
    </message>
    <message>
        <source>Brasswick Reminder of Keys Due Back</source>
        <translation>Brasswick-herinnering: in te leveren sleutels</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>%1: due back %2, 1 day late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back</extracomment>
        <translation>%1: uiterlijk inleveren op %2, 1 dag te laat</translation>
    </message>
</context>
<context>
    <name>ReportCatalogue</name>
    <message>
        <source>The report catalogue shipped with the program is missing.</source>
        <translation>De rapportcatalogus die bij het programma hoort, ontbreekt.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Opent</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Returned</source>
        <extracomment>The day a key was returned</extracomment>
        <translation>Ingeleverd</translation>
    </message>
    <message>
        <source>Returned (Yes or No)</source>
        <translation>Ingeleverd (ja of nee)</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Dagen uit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Person Number</source>
        <translation>Persoonsnummer</translation>
    </message>
    <message>
        <source>Assignment Number</source>
        <translation>Uitgiftenummer</translation>
    </message>
    <message>
        <source>Keys the Person Holds Now</source>
        <translation>Sleutels die de persoon nu heeft</translation>
    </message>
    <message>
        <source>People Holding the Key Now</source>
        <translation>Personen die de sleutel nu hebben</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren of gestolen</translation>
    </message>
    <message>
        <source>Held Now (Yes or No)</source>
        <translation>Nu in bezit (ja of nee)</translation>
    </message>
    <message>
        <source>Keys Held Now</source>
        <translation>Sleutels nu in bezit</translation>
    </message>
    <message>
        <source>Keys Ever Issued</source>
        <translation>Sleutels ooit uitgegeven</translation>
    </message>
    <message>
        <source>Holds Keys Now (Yes or No)</source>
        <translation>Heeft nu sleutels (ja of nee)</translation>
    </message>
    <message>
        <source>Last Key Issued</source>
        <translation>Laatste sleuteluitgifte</translation>
    </message>
    <message>
        <source>Function Number</source>
        <extracomment>The number of a thing a key opens</extracomment>
        <translation>Toegangsnummer</translation>
    </message>
    <message>
        <source>People Holding It Now</source>
        <translation>Personen die hem nu hebben</translation>
    </message>
    <message>
        <source>Times Issued</source>
        <translation>Keren uitgegeven</translation>
    </message>
    <message>
        <source>Out Now (Yes or No)</source>
        <translation>Nu uit (ja of nee)</translation>
    </message>
    <message>
        <source>Last Issued</source>
        <translation>Laatst uitgegeven</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--report needs a report number from 1 to 7.</source>
        <translation>--report vereist een rapportnummer van 1 tot en met 7.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a report number: give 1 to 7.</source>
        <translation>&apos;%1&apos; is geen rapportnummer: geef 1 tot en met 7.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID.</source>
        <translation>--person vereist het ID van een persoon.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a person&apos;s ID.</source>
        <translation>&apos;%1&apos; is geen ID van een persoon.</translation>
    </message>
    <message>
        <source>--key needs a key code.</source>
        <translation>--key vereist een sleutelcode.</translation>
    </message>
    <message>
        <source>--overdue needs a number of days.</source>
        <translation>--overdue vereist een aantal dagen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: give 0 to %2.</source>
        <translation>&apos;%1&apos; is geen aantal dagen: geef 0 tot en met %2.</translation>
    </message>
    <message>
        <source>--format needs file, list or table.</source>
        <translation>--format vereist file, list of table.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: give file, list or table.</source>
        <translation>&apos;%1&apos; is geen vorm: geef file, list of table.</translation>
    </message>
    <message>
        <source>-o is given twice.</source>
        <translation>-o is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o vereist een bestandsnaam, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>--pdf is given twice.</source>
        <translation>--pdf is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf vereist een bestandsnaam, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geef de gegevensmap op met het register.</translation>
    </message>
    <message>
        <source>--pdf and -o cannot both go to standard output.</source>
        <translation>--pdf en -o kunnen niet allebei naar standaarduitvoer gaan.</translation>
    </message>
    <message>
        <source>The file form has no pages: give --format list or table with --pdf.</source>
        <translation>De bestandsvorm heeft geen pagina&apos;s: geef --format list of table op bij --pdf.</translation>
    </message>
    <message>
        <source>there is no person with the ID %1.</source>
        <translation>er is geen persoon met het ID %1.</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>er is geen sleutel &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>--within needs a number of days.</source>
        <translation>--within vereist een aantal dagen.</translation>
    </message>
    <message>
        <source>--within goes with --due.</source>
        <translation>--within hoort bij --due.</translation>
    </message>
    <message>
        <source>--impact needs a key code.</source>
        <translation>--impact heeft een sleutelcode nodig.</translation>
    </message>
    <message>
        <source>Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet and --impact CODE.</source>
        <translation>Geef precies één van --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet en --impact CODE op.</translation>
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
      voert een rapport uit op het register in DIR, zoals het menu Rapporten:
      --report N     een van de zeven standaardrapporten, 1 tot en met 7
      --person ID    het rapport over één persoon (het PeopleID)
      --key CODE     het rapport over één sleutel
      --overdue DAYS de sleutels die nog uitgegeven zijn en meer dan DAYS
                     dagen geleden zijn uitgegeven, oudste eerst (het menu
                     stelt 365 voor)
      --due          de sleutels die nog uitgegeven zijn en waarvan de
                     uiterste inleverdatum voorbij is, vroegste eerst; met
                     --within DAYS ook die welke binnen DAYS dagen vanaf
                     vandaag moeten worden ingeleverd
      --lost         de verloren of gestolen sleutels, wat ze openen, en wie
                     nog een exemplaar heeft
      --cabinet      de sleutels waarvan de exemplaren geteld worden:
                     gemaakt, uitgegeven, verloren of gestolen, en in de
                     sleutelkast
      --impact CODE  wat het verlies van de sleutel kost: de sloten die hij
                     opent, zelf of als loper, de sleutels die ze openen, en
                     wie die heeft
      --format F     de vorm voor --pdf: table (de standaard) of list
      --dates, --no-dates        met uitgiftedatums (standaard: met)
      --returned, --no-returned  met ingeleverde sleutels (standaard: zonder)
      -o FILE        schrijft de tekst van de bestandsvorm naar FILE, niet naar
                     standaarduitvoer
      --pdf FILE     schrijft het rapport zoals het voorbeeld het toont naar een
                     PDF-bestand; standaarduitvoer blijft dan leeg, tenzij -o
                     is opgegeven
      FILE mag - zijn voor standaarduitvoer, of een apparaat of een pipe; daarin
      wordt geschreven. Een bestand wordt pas vervangen als het helemaal is
      geschreven.
</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Tekstbestanden (*.txt)|*.txt|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>List the keys that have been out for more than how many days?</source>
        <translation>Sleutels tonen die langer zijn uitgegeven dan hoeveel dagen?</translation>
    </message>
    <message>
        <source>Keys Out Too Long</source>
        <translation>Sleutels te lang uitgegeven</translation>
    </message>
    <message>
        <source>Please enter a whole number of days from 0 to %1, such as %2.</source>
        <translation>Voer een geheel aantal dagen in van 0 tot en met %1, bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>This key&apos;s record has been deleted by another user of the register, so there is no receipt to print.</source>
        <translation>Het record van deze sleutel is verwijderd door een andere gebruiker van het register, dus er is geen ontvangstbewijs om af te drukken.</translation>
    </message>
</context>
<context>
    <name>ReportDesign</name>
    <message>
        <source>Brasswick Report</source>
        <translation>Brasswick-rapport</translation>
    </message>
</context>
<context>
    <name>ReportSink</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>%1 is a person&apos;s name or a key&apos;s code repeated at the top of a page, where the rows about them go on from the page before</extracomment>
        <translation>%1 (vervolg)</translation>
    </message>
</context>
<context>
    <name>SaveToChosenFile</name>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Het bestand &apos;%1&apos; bestaat al.  Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>%1 could not be written to %2: %3</source>
        <extracomment>%1 names what was saved, such as &quot;The report&quot;; %3 is the system&apos;s reason</extracomment>
        <translation>%1 kon niet worden geschreven naar %2: %3</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Het rapport</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wordt geschreven...</translation>
    </message>
</context>
<context>
    <name>ServerRegister</name>
    <message>
        <source>The register&apos;s roles (key clerk, key administrator, auditor) cannot be made: the server&apos;s user %1 may not create roles. The register&apos;s owner needs that right (ALTER ROLE ... CREATEROLE) to create the register, or to open it once with this version of Brasswick.</source>
        <translation>De rollen van het register (sleutelmedewerker, sleutelbeheerder, controleur) kunnen niet worden aangemaakt: de servergebruiker %1 mag geen rollen aanmaken. De eigenaar van het register heeft dat recht (ALTER ROLE ... CREATEROLE) nodig om het register aan te maken, of om het één keer te openen met deze versie van Brasswick.</translation>
    </message>
    <message>
        <source>The register on %1 was made by a newer version of Brasswick (tables version %2); this version reads up to %3.</source>
        <translation>Het register op %1 is gemaakt door een nieuwere versie van Brasswick (tabelversie %2); deze versie leest tot en met %3.</translation>
    </message>
    <message>
        <source>You do not have permission to read &apos;%1&apos;.</source>
        <translation>U hebt geen leesrechten voor &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no server: it needs a line &quot;server=&quot; under [register].</source>
        <translation>&apos;%1&apos; noemt geen server: er moet een regel &quot;server=&quot; onder [register] staan.</translation>
    </message>
    <message>
        <source>The server&apos;s address must not carry a password: put it in ~/.pgpass or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>Het adres van de server mag geen wachtwoord bevatten: zet het in ~/.pgpass of PGPASSWORD, of typ het wanneer Brasswick erom vraagt.</translation>
    </message>
    <message>
        <source>The server&apos;s address must be one line that is not empty.</source>
        <translation>Het adres van de server moet één regel zijn die niet leeg is.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>Kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The database %1 is not empty; a register is only created in an empty database, and nothing was changed.</source>
        <translation>De database %1 is niet leeg; een register wordt alleen in een lege database aangemaakt, en er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The register in %1 is on a server already (%2).</source>
        <translation>Het register in %1 staat al op een server (%2).</translation>
    </message>
    <message>
        <source>The copy on the server differs from the register file (%1); nothing was changed.</source>
        <translation>De kopie op de server verschilt van het registerbestand (%1); er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The register is on the server now, but &apos;%1&apos; could not be renamed; remove it by hand so that nobody mistakes it for the register.</source>
        <translation>Het register staat nu op de server, maar &apos;%1&apos; kon niet worden hernoemd; verwijder het met de hand, zodat niemand het voor het register aanziet.</translation>
    </message>
    <message>
        <source>A register file has no users of its own: whoever may write the file may do everything. Move the register to a server (brasswick-admin migrate) to give people roles.</source>
        <translation>Een registerbestand heeft geen eigen gebruikers: wie het bestand mag schrijven, mag alles. Zet het register op een server (brasswick-admin migrate) om personen rollen te geven.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a user&apos;s name on the server: a name has 1 to 63 bytes.</source>
        <translation>&apos;%1&apos; kan geen gebruikersnaam op de server zijn: een naam heeft 1 tot 63 bytes.</translation>
    </message>
    <message>
        <source>%1 owns the register and may do everything already.</source>
        <translation>%1 is eigenaar van het register en mag al alles.</translation>
    </message>
    <message>
        <source>%1 is the name of one of the register&apos;s roles, not of a user.</source>
        <translation>%1 is de naam van een van de rollen van het register, niet van een gebruiker.</translation>
    </message>
    <message>
        <source>The database %1 holds no Brasswick register: it has no table %2.</source>
        <translation>De database %1 bevat geen Brasswick-register: de tabel %2 ontbreekt.</translation>
    </message>
    <message>
        <source>The register on %1 was made by an earlier version of Brasswick. Its owner, %2, must open it once with this version to bring it up to date; ask them to. Until then it cannot be used from this version.</source>
        <translation>Het register op %1 is gemaakt door een oudere versie van Brasswick. De eigenaar, %2, moet het één keer met deze versie openen om het bij te werken; vraag hem of haar dat te doen. Tot dan kan het niet met deze versie worden gebruikt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password in its server line. A password is never kept in a file that others may read, so it was not used: take it out of the file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>&apos;%1&apos; bevat een wachtwoord in de serverregel. Een wachtwoord wordt nooit bewaard in een bestand dat anderen mogen lezen, dus het is niet gebruikt: haal het uit het bestand en zet het in ~/.pgpass (modus 0600) of PGPASSWORD, of typ het wanneer Brasswick erom vraagt.</translation>
    </message>
    <message>
        <source>%1 is one of the server&apos;s own roles, not a user: it cannot be given a role on the register.</source>
        <translation>%1 is een van de eigen rollen van de server, geen gebruiker: het kan geen rol in het register krijgen.</translation>
    </message>
    <message>
        <source>%1 is a superuser of the server and may do everything already; it is not given a role on the register.</source>
        <translation>%1 is superuser van de server en mag al alles; er wordt geen rol in het register aan gegeven.</translation>
    </message>
    <message>
        <source>%1 cannot log in to the server: it is a group of users, not a user. Give the role to each of its users instead.</source>
        <translation>%1 kan niet inloggen op de server: het is een groep gebruikers, geen gebruiker. Geef de rol in plaats daarvan aan elk van de gebruikers in de groep.</translation>
    </message>
    <message>
        <source>%1 owns a database on the server; the owner of a database is not given a role on the register. Give the role to a login of its own.</source>
        <translation>%1 is eigenaar van een database op de server; de eigenaar van een database krijgt geen rol in het register. Geef de rol aan een aparte login die daarvoor is aangemaakt.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password.</source>
        <translation>%1 heeft al een login op de server, en andere databases gebruiken die misschien: het wachtwoord blijft zoals het is. Geef --reset-password in plaats van --password op om het wachtwoord te vervangen.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Could not read; the register is locked by another user.</source>
        <translation>Kan niet lezen; het register is vergrendeld door een andere gebruiker.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Kan niet bijwerken; het register is vergrendeld door een andere gebruiker.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>De gevraagde wijzigingen zijn niet gelukt, omdat ze dubbele waarden in de index of de primaire sleutel zouden opleveren.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged.</source>
        <translation>Het register &apos;%1&apos; is beschadigd.</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Kan niet bijwerken. Het register is alleen-lezen.</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Schijf- of netwerkfout: %1</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Kan bestand &apos;%1&apos; niet vinden.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Fout in query: %1</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Het register is gesloten.</translation>
    </message>
    <message>
        <source>Only a register file can do this.</source>
        <translation>Dit kan alleen met een registerbestand.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; holds a change that a program left half-done when it stopped, and this copy may not write to the file to undo it. Open the register once where the file may be written.</source>
        <translation>Het register &apos;%1&apos; bevat een wijziging die een programma half af heeft gelaten toen het stopte, en deze kopie mag het bestand niet schrijven om die ongedaan te maken. Open het register één keer waar het bestand geschreven mag worden.</translation>
    </message>
</context>
<context>
    <name>StandardReports</name>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys and Functions</source>
        <translation>Brasswick-rapport: sleutels en toegangen</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys, Functions and People</source>
        <translation>Brasswick-rapport: sleutels, toegangen en personen</translation>
    </message>
    <message>
        <source>Brasswick Report of People and Keys</source>
        <translation>Brasswick-rapport: personen en sleutels</translation>
    </message>
    <message>
        <source>Brasswick Report of People, Keys and Functions</source>
        <translation>Brasswick-rapport: personen, sleutels en toegangen</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions and Keys</source>
        <translation>Brasswick-rapport: toegangen en sleutels</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions, Keys and People</source>
        <translation>Brasswick-rapport: toegangen, sleutels en personen</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Uitgegeven: %1</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Ingeleverd: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Functions</source>
        <translation>Toegangen van %1</translation>
    </message>
    <message>
        <source>%1&apos;s Owners</source>
        <translation>Houders van %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Opmerkingen: %1</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates shown.</source>
        <translation>Met ingeleverde sleutels; met uitgiftedatums.</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates not shown.</source>
        <translation>Met ingeleverde sleutels; zonder uitgiftedatums.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates shown.</source>
        <translation>Zonder ingeleverde sleutels; met uitgiftedatums.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates not shown.</source>
        <translation>Zonder ingeleverde sleutels; zonder uitgiftedatums.</translation>
    </message>
    <message>
        <source>Brasswick Report for %1</source>
        <translation>Brasswick-rapport voor %1</translation>
    </message>
    <message>
        <source>%1&apos;s Keys:</source>
        <translation>Sleutels van %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Comments:</source>
        <translation>Opmerkingen over %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Functions:</source>
        <translation>Toegangen van %1:</translation>
    </message>
    <message>
        <source>%1&apos;s Owners:</source>
        <translation>Houders van %1:</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <extracomment>the day a key must be back</extracomment>
        <translation>Uiterste datum: %1</translation>
    </message>
    <message>
        <source>%1 Opens as a Master Key:</source>
        <translation>%1 opent als loper:</translation>
    </message>
    <message>
        <source>%1  (through %2)</source>
        <extracomment>what a master key opens, and the key it masters that opens it</extracomment>
        <translation>%1  (via %2)</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <extracomment>a master key that opens the function through a key it masters</extracomment>
        <translation>%1  (loper)</translation>
    </message>
</context>
<context>
    <name>TagsCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf heeft een bestandsnaam nodig, of - voor standaarduitvoer.</translation>
    </message>
    <message>
        <source>--keys needs key codes, separated by commas.</source>
        <translation>--keys heeft sleutelcodes nodig, gescheiden door komma’s.</translation>
    </message>
    <message>
        <source>--barcode needs code128 or qr.</source>
        <translation>--barcode heeft code128 of qr nodig.</translation>
    </message>
    <message>
        <source>--sheet needs one of: %1.</source>
        <translation>--sheet heeft een van deze nodig: %1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Geef de gegevensmap op waarin het register staat.</translation>
    </message>
    <message>
        <source>Give --pdf FILE.</source>
        <translation>Geef --pdf FILE op.</translation>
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
      sleutellabels als PDF: de code van elke sleutel als tekst en als
      streepjescode (standaard Code 128), nooit wat hij opent; alle sleutels
      op code, tenzij --keys er enkele noemt, op labelvellen: %1 (standaard
      het eerste)
</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>er is geen sleutel &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the register holds no key.</source>
        <translation>het register bevat geen sleutel.</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) written to %1</source>
        <translation>
            <numerusform>%n label geschreven naar %1</numerusform>
            <numerusform>%n labels geschreven naar %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalPassword</name>
    <message>
        <source>Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Wachtwoord voor %1: </translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Het wachtwoord is niet geaccepteerd. Wachtwoord voor %1: </translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the rest of the file is: the file mixes two encodings. Save it again as UTF-8 and import it again.</source>
        <translation>Regel %1 bevat de byte 0x%2, die geen UTF-8 is, terwijl de rest van het bestand dat wel is: het bestand mengt twee coderingen. Sla het opnieuw op als UTF-8 en importeer het opnieuw.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is neither UTF-8 nor Windows-1252: the file is not in an encoding the program can read.</source>
        <translation>Regel %1 bevat de byte 0x%2, die geen UTF-8 en ook geen Windows-1252 is: het bestand heeft geen codering die het programma kan lezen.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the file says it is UTF-8. Save it again as UTF-8 and import it again.</source>
        <translation>Regel %1 bevat de byte 0x%2, die geen UTF-8 is, hoewel het bestand aangeeft UTF-8 te zijn. Sla het opnieuw op als UTF-8 en importeer het opnieuw.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes or is mostly control characters. A spreadsheet must be saved as CSV (comma-separated values) to be imported.</source>
        <translation>Het is geen tekstbestand: het bevat NUL-bytes of bestaat grotendeels uit stuurtekens. Een spreadsheet moet als CSV (door komma&apos;s gescheiden waarden) worden opgeslagen om te kunnen worden geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>geef de map van het register op.</translation>
    </message>
    <message>
        <source>%1 needs a CSV file.</source>
        <translation>%1 vereist een CSV-bestand.</translation>
    </message>
    <message>
        <source>--columns needs a list of column numbers, such as 2,1,3.</source>
        <translation>--columns vereist een lijst met kolomnummers, zoals 2,1,3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood.</source>
        <translation>&apos;%1&apos; wordt niet begrepen.</translation>
    </message>
    <message>
        <source>give --people FILE or --keys FILE.</source>
        <translation>geef --people FILE of --keys FILE op.</translation>
    </message>
    <message>
        <source>--columns needs %1 column numbers from 1, or 0 for none, such as %2.</source>
        <translation>--columns vereist %1 kolomnummers vanaf 1, of 0 voor geen, zoals %2.</translation>
    </message>
    <message>
        <source>--header goes with --columns; without them the columns are taken from the first row&apos;s names.</source>
        <translation>--header hoort bij --columns; zonder die opties worden de kolommen gekozen aan de hand van de namen in de eerste rij.</translation>
    </message>
    <message>
        <source>--columns names column %1, but the file has only %2 column.</source>
        <translation>--columns noemt kolom %1, maar het bestand heeft maar %2 kolom.</translation>
    </message>
    <message numerus="yes">
        <source>--columns names column %1, but the file has only %n columns.</source>
        <translation>
            <numerusform>--columns noemt kolom %1, maar het bestand heeft maar %n kolom.</numerusform>
            <numerusform>--columns noemt kolom %1, maar het bestand heeft maar %n kolommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the people to %1</source>
        <translation>De personen zijn geschreven naar %1</translation>
    </message>
    <message>
        <source>Wrote the keys to %1</source>
        <translation>De sleutels zijn geschreven naar %1</translation>
    </message>
    <message>
        <source>Wrote the assignments to %1</source>
        <translation>De uitgiften zijn geschreven naar %1</translation>
    </message>
    <message>
        <source>line %1: not imported: %2</source>
        <translation>regel %1: niet geïmporteerd: %2</translation>
    </message>
    <message>
        <source>line %1: skipped, %2: duplicate: %3</source>
        <translation>regel %1: overgeslagen, %2: dubbel: %3</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and one of --people, --keys or --assignments.</source>
        <translation>geef de map van het register op en een van --people, --keys of --assignments.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>the first row of %1 looks like column names (%2), but none of them is a name the import knows. It knows:
%4
Name the file&apos;s column for each field with --columns (such as %3), and add --header to leave out the first row.</source>
        <extracomment>%1 is the file, %2 its first row&apos;s cells; the lines after it list the names known, then %3 is an example such as 2,1,0</extracomment>
        <translation>de eerste rij van %1 lijkt kolomnamen te bevatten (%2), maar geen daarvan is een naam die de import kent. Hij kent:
%4
Geef met --columns de kolom van het bestand voor elk veld (bijvoorbeeld %3), en voeg --header toe om de eerste rij over te slaan.</translation>
    </message>
    <message>
        <source>--columns needs 3 column numbers from 1, or 0 for none, and a fourth for the e-mail address if the file has one, such as 2,1,0 or 2,1,0,3.</source>
        <translation>--columns vereist 3 kolomnummers vanaf 1, of 0 voor geen, en een vierde voor het e-mailadres als het bestand er een heeft, zoals 2,1,0 of 2,1,0,3.</translation>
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
        <translation>  brasswick-admin import DIR (--people FILE | --keys FILE) [opties]
                                           voegt personen, of sleutels en wat ze
                                           openen, in één transactie toe uit een
                                           CSV-bestand
      --columns LIST de kolom van het bestand voor elk veld, geteld vanaf 1, 0
                     voor geen: voornaam, achternaam, opmerkingen en, als het
                     bestand er een heeft, e-mailadres (zoals 2,1,0 of
                     2,1,0,3), of sleutelcode, opent (zoals 1,2); standaard
                     kiezen de namen in de eerste rij ze
      --header       met --columns: de eerste rij bevat namen, geen gegevens
      --duplicates   voegt ook personen toe van wie de naam al in het register
                     staat
  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]
                                           schrijft ze als CSV (UTF-8, RFC 4180)
                                           naar FILE (- voor standaarduitvoer,
                                           een apparaat of een pipe) of naar
                                           standaarduitvoer
</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>CSV-bestanden (*.csv)|*.csv|Tekstbestanden (*.txt)|*.txt|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>The export</source>
        <translation>De export</translation>
    </message>
</context>
<context>
    <name>UserCommand</name>
    <message>
        <source>%1 needs the user&apos;s name.</source>
        <extracomment>%1 is the command word add or remove</extracomment>
        <translation>%1 vereist de naam van de gebruiker.</translation>
    </message>
    <message>
        <source>--role is clerk, admin or auditor; &apos;%1&apos; is none of them.</source>
        <translation>--role is clerk, admin of auditor; &apos;%1&apos; is geen van deze.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>&apos;%1&apos; wordt niet begrepen (of is twee keer opgegeven).</translation>
    </message>
    <message>
        <source>add needs --role clerk, admin or auditor.</source>
        <translation>add vereist --role clerk, admin of auditor.</translation>
    </message>
    <message>
        <source>%1&apos;s new login</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>de nieuwe login van %1</translation>
    </message>
    <message>
        <source>%1&apos;s new login, once more</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>de nieuwe login van %1, nogmaals</translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>de twee wachtwoorden verschillen; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 has the role %2 now.</source>
        <translation>%1 heeft nu de rol %2.</translation>
    </message>
    <message>
        <source>%1 has no role on this register.</source>
        <translation>%1 heeft geen rol in dit register.</translation>
    </message>
    <message>
        <source>%1 has no role on this register now.</source>
        <translation>%1 heeft nu geen rol meer in dit register.</translation>
    </message>
    <message>
        <source>give --password for a new login or --reset-password to replace a login&apos;s password, not both.</source>
        <translation>geef --password op voor een nieuwe login of --reset-password om het wachtwoord van een login te vervangen, niet allebei.</translation>
    </message>
    <message>
        <source>no password was typed (a password is asked for on a terminal); nothing was changed.</source>
        <translation>er is geen wachtwoord getypt (om een wachtwoord wordt op een terminal gevraagd); er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password; nothing was changed.</source>
        <translation>%1 heeft al een login op de server, en andere databases gebruiken die misschien: het wachtwoord blijft zoals het is. Geef --reset-password in plaats van --password op om het wachtwoord te vervangen; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and add, remove, list or repair.</source>
        <translation>geef de map van het register op en add, remove, list of repair.</translation>
    </message>
    <message>
        <source>%1 takes nothing more.</source>
        <extracomment>%1 is the command word list or repair</extracomment>
        <translation>%1 heeft geen verdere argumenten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not add, remove, list or repair.</source>
        <translation>&apos;%1&apos; is geen add, remove, list of repair.</translation>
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
      wie mag werken met een register op een server, die elke rol afdwingt:
      clerk (sleutelmedewerker: personen, sleutels uitgeven en innemen,
      ontvangstbewijzen, rapporten), admin (sleutelbeheerder: alles) of
      auditor (controleur: lezen en rapporten, inclusief de geschiedenis).
      add geeft NAME de rol in plaats van een eventuele andere en maakt de
      serverlogin NAME aan als die er nog niet is; --password vraagt op de
      terminal om het wachtwoord van de nieuwe login; een login die er al
      is, houdt zijn wachtwoord (andere databases gebruiken die misschien),
      tenzij --reset-password vraagt om het te vervangen. De eigen rollen
      van de server, groepen, superusers en eigenaars van databases worden
      geweigerd. remove neemt de rollen af en laat de login bestaan. list
      toont de eigenaar en elke gebruiker, op een eigen regel: naam, rol,
      rol in woorden. repair maakt de rollen van het register opnieuw aan
      waar de server ze mist (een register dat op een andere server is
      teruggezet) en noemt de gebruikers uit de geschiedenis die nu geen rol
      meer in het register hebben. Een registerbestand heeft geen gebruikers.
</translation>
    </message>
    <message>
        <source>The register&apos;s roles are all there.</source>
        <translation>De rollen van het register zijn allemaal aanwezig.</translation>
    </message>
    <message>
        <source>Made the register&apos;s roles again: %1.</source>
        <translation>De rollen van het register zijn opnieuw aangemaakt: %1.</translation>
    </message>
    <message>
        <source>These users changed the register and have no role on it now; give each a login and a role (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</source>
        <translation>Deze gebruikers hebben het register gewijzigd en hebben er nu geen rol meer in; geef elk van hen een login en een rol (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</translation>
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
        <translation>Gebruik:
  brasswick-admin init DIR [--server URI]  maakt een leeg register DIR/brasswick.mdb
  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]
                                           maakt een demoregister
      DIR wordt aangemaakt als alleen die map ontbreekt; een rapportcatalogus
      die al in DIR staat, blijft bewaard. Een bestaand register wordt nooit
      overschreven.
      --server URI  bewaart het register in plaats daarvan op een PostgreSQL-
                    server, in de lege database die een libpq-verbindingsreeks
                    of URI aanwijst (postgresql://keys.example.org/brasswick);
                    DIR krijgt een brasswick.conf die ernaar verwijst.
                    Wachtwoorden komen uit ~/.pgpass, PGPASSWORD of een vraag
                    op het scherm, nooit uit de URI.
  brasswick-admin migrate DIR --server URI zet het registerbestand in DIR over
                                           naar een lege serverdatabase: elke
                                           rij wordt in één transactie gekopieerd
                                           en vergeleken, DIR krijgt een
                                           brasswick.conf, en het bestand blijft
                                           ernaast bewaard als
                                           brasswick-migrated-DATE-TIME.mdb
  brasswick-admin check DIR                controleert of een register in orde is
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
        <translation>  brasswick-admin --help                   deze tekst
Elke opdracht die een register opent, wacht zolang een ander exemplaar van het
programma het register vergrendeld houdt, en probeert het dan opnieuw:
      --wait SECONDS  hoe lang er ten hoogste wordt gewacht (standaard 60);
                      daarna wordt opgegeven en gemeld welke vergrendeling
                      actief was
Afsluitstatus: 0 = gelukt, 1 = het werk is mislukt, 2 = onjuiste opdrachtregel.
</translation>
    </message>
    <message>
        <source>Created a demo register with %1 people and %2 keys: %3</source>
        <translation>Een demoregister gemaakt met %1 personen en %2 sleutels: %3</translation>
    </message>
    <message>
        <source>Created an empty register: %1</source>
        <translation>Een leeg register gemaakt: %1</translation>
    </message>
    <message>
        <source>Kept the report catalogue already there: %1</source>
        <translation>De rapportcatalogus die er al stond, is bewaard: %1</translation>
    </message>
    <message>
        <source>Moved the register onto the server: %1</source>
        <translation>Het register is naar de server overgezet: %1</translation>
    </message>
    <message>
        <source>The register file is kept as %1</source>
        <translation>Het registerbestand is bewaard als %1</translation>
    </message>
    <message>
        <source>The register is sound: %1</source>
        <translation>Het register is in orde: %1</translation>
    </message>
</context>
<context>
    <name>bw::AboutBox</name>
    <message>
        <source>About The Brasswick Program</source>
        <translation>Over het programma Brasswick</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>Het programma Brasswick</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Key control for organisations:</source>
        <extracomment>A line of its own; the next line ends the sentence</extracomment>
        <translation>Sleutelbeheer voor organisaties:</translation>
    </message>
    <message>
        <source>the keys, what they open, and who holds them.</source>
        <extracomment>Ends the sentence begun by &quot;Key control for organisations:&quot; on the line above</extracomment>
        <translation>de sleutels, wat ze openen en wie ze heeft.</translation>
    </message>
    <message>
        <source>Made for Linux desktops with Qt and SQLite.</source>
        <translation>Gemaakt voor Linux-desktops met Qt en SQLite.</translation>
    </message>
    <message>
        <source>Several desks may share one register.</source>
        <translation>Meerdere werkplekken kunnen één register delen.</translation>
    </message>
    <message>
        <source>For help, press F1 in any window.</source>
        <translation>Druk voor hulp in elk venster op F1.</translation>
    </message>
    <message>
        <source>The program&apos;s web page, %1</source>
        <translation>De webpagina van het programma, %1</translation>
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
        <translation>Toegang toevoegen</translation>
    </message>
    <message>
        <source>Enter the Function Description to be Added</source>
        <translation>Voer de omschrijving in van de toegang die u wilt toevoegen</translation>
    </message>
    <message>
        <source>The function description cannot exceed 75 characters in length.  Add a separate function to store more information.</source>
        <translation>De omschrijving van een toegang mag niet langer zijn dan 75 tekens.  Voeg een aparte toegang toe om meer informatie op te slaan.</translation>
    </message>
    <message>
        <source>Function Description Too Long</source>
        <translation>Omschrijving te lang</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so the function was not added.</source>
        <translation>De sleutel %1 is verwijderd door een andere gebruiker, dus de toegang is niet toegevoegd.</translation>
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
        <translation>Toegangen van de geselecteerde sleutel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Print &amp;receipt</source>
        <translation>Ontvangstbewijs af&amp;drukken</translation>
    </message>
    <message>
        <source>Missing Date</source>
        <translation>Datum ontbreekt</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Sleutels filteren</translation>
    </message>
    <message>
        <source>Type part of a key code</source>
        <translation>Typ een deel van een sleutelcode</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
</context>
<context>
    <name>bw::BackupDialog</name>
    <message>
        <source>Backup the Brasswick Database</source>
        <translation>Back-up maken van de Brasswick-database</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>&amp;Map kiezen...</translation>
    </message>
    <message>
        <source>Keep &amp;dated copies</source>
        <translation>&amp;Gedateerde kopieën bewaren</translation>
    </message>
    <message>
        <source>&amp;Newest copies kept</source>
        <translation>Aantal te &amp;bewaren kopieën</translation>
    </message>
    <message>
        <source>Choose the Folder for the Backup</source>
        <translation>Kies de map voor de back-up</translation>
    </message>
    <message>
        <source>Folder (%1)</source>
        <extracomment>%1 is a folder the user chose to back up into</extracomment>
        <translation>Map (%1)</translation>
    </message>
    <message>
        <source>The register was backed up to %1 (%2).</source>
        <extracomment>%1 is the backup&apos;s file, %2 its size</extracomment>
        <translation>Er is een back-up van het register gemaakt in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 older copies were removed, to keep the newest %2.</source>
        <translation>%1 oudere kopieën zijn verwijderd, zodat de nieuwste %2 bewaard blijven.</translation>
    </message>
    <message>
        <source>Backup could not be Performed.  Make sure a formatted disk is in the selected drive.</source>
        <translation>De back-up kon niet worden gemaakt.  Controleer of er een geformatteerde schijf in het gekozen station zit.</translation>
    </message>
    <message>
        <source>Select the drive or folder to which the database should be copied.</source>
        <translation>Selecteer het station of de map waarnaar de database gekopieerd moet worden.</translation>
    </message>
    <message>
        <source>A backup cannot go into the top folder of the system disk. Choose another drive or folder.</source>
        <translation>Een back-up kan niet in de hoofdmap van de systeemschijf. Kies een ander station of een andere map.</translation>
    </message>
    <message>
        <source>Choose the drive or folder for the backup.</source>
        <translation>Kies het station of de map voor de back-up.</translation>
    </message>
    <message>
        <source>Backing up the register to %1...</source>
        <translation>Back-up van het register maken in %1...</translation>
    </message>
</context>
<context>
    <name>bw::DateField</name>
    <message>
        <source>You must enter a valid date.</source>
        <translation>U moet een geldige datum invoeren.</translation>
    </message>
</context>
<context>
    <name>bw::DatePicker</name>
    <message>
        <source>Select Date</source>
        <translation>Datum kiezen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Step the month</source>
        <translation>Maand vooruit of terug</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Step the year</source>
        <translation>Jaar vooruit of terug</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Dagen van de maand</translation>
    </message>
</context>
<context>
    <name>bw::DeleteAssignmentDialog</name>
    <message>
        <source>Delete a Key</source>
        <translation>Sleutel verwijderen</translation>
    </message>
    <message>
        <source>Select Key to Delete</source>
        <translation>Kies de sleutel die u wilt verwijderen</translation>
    </message>
    <message>
        <source>&amp;Add to Comments</source>
        <translation>&amp;Toevoegen aan opmerkingen</translation>
    </message>
    <message>
        <source>You must click on the key to be deleted so that it appears highlighted.</source>
        <translation>U moet op de sleutel klikken die u wilt verwijderen, zodat deze gemarkeerd is.</translation>
    </message>
    <message>
        <source>The key %1 is no longer assigned to this person: another user has deleted the assignment.</source>
        <translation>De sleutel %1 is niet meer aan deze persoon uitgegeven: een andere gebruiker heeft de uitgifte verwijderd.</translation>
    </message>
</context>
<context>
    <name>bw::DueDateDialog</name>
    <message>
        <source>Change Due Date</source>
        <translation>Uiterste inleverdatum wijzigen</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Sleutels in bezit van de persoon</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Uiterlijk inleveren op</translation>
    </message>
    <message>
        <source>%1  (due %2)</source>
        <extracomment>a key code and the day it is due back</extracomment>
        <translation>%1  (uiterlijk %2)</translation>
    </message>
    <message>
        <source>You must click on the key whose due date changes so that it appears highlighted.</source>
        <translation>U moet op de sleutel klikken waarvan de uiterste inleverdatum verandert, zodat deze gemarkeerd is.</translation>
    </message>
    <message>
        <source>The key has been returned or deleted by another user meanwhile.</source>
        <translation>De sleutel is intussen ingenomen of verwijderd door een andere gebruiker.</translation>
    </message>
</context>
<context>
    <name>bw::HelpWindow</name>
    <message>
        <source>The help pages of Brasswick could not be found. They belong in the program&apos;s share/brasswick/help folder; reinstalling the program puts them back.</source>
        <translation>De Help-pagina&apos;s van Brasswick zijn niet gevonden. Ze horen in de map share/brasswick/help van het programma; als u het programma opnieuw installeert, worden ze teruggezet.</translation>
    </message>
    <message>
        <source>The help pages could not be copied to %1.</source>
        <translation>De Help-pagina&apos;s konden niet worden gekopieerd naar %1.</translation>
    </message>
    <message>
        <source>Brasswick Help</source>
        <translation>Brasswick Help</translation>
    </message>
    <message>
        <source>The help pages of Brasswick are damaged and cannot be shown (%1). Reinstalling the program puts them back.</source>
        <extracomment>%1 is what the help system says is wrong</extracomment>
        <translation>De Help-pagina&apos;s van Brasswick zijn beschadigd en kunnen niet worden getoond (%1). Als u het programma opnieuw installeert, worden ze teruggezet.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Help-pagina</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Inhoud, index en zoeken</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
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
        <translation>Woorden om naar te zoeken</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gevonden pagina&apos;s</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>The help pages are in English only.</source>
        <translation>De helppagina&apos;s zijn alleen in het Engels.</translation>
    </message>
</context>
<context>
    <name>bw::HistoryPeriodDialog</name>
    <message>
        <source>History of Changes</source>
        <translation>Wijzigingsgeschiedenis</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Van</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The first day of the period</extracomment>
        <translation>Van</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Tot en met</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The last day of the period</extracomment>
        <translation>Tot en met</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a date. Type a date such as %3, or leave the box empty.</source>
        <extracomment>%1 is the text typed, %2 the name of the box (From or To)</extracomment>
        <translation>&apos;%1&apos; in het vak %2 is geen datum. Typ een datum zoals %3, of laat het vak leeg.</translation>
    </message>
    <message>
        <source>The From day is after the To day. Please swap them.</source>
        <translation>De datum bij Van ligt na de datum bij Tot en met. Verwissel ze alstublieft.</translation>
    </message>
    <message>
        <source>the first</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: from the first change on</extracomment>
        <translation>de eerste</translation>
    </message>
    <message>
        <source>the last</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: up to the last change</extracomment>
        <translation>de laatste</translation>
    </message>
    <message>
        <source>Changes from %1 to %2</source>
        <extracomment>%1 is a date or &quot;the first&quot;, %2 a date or &quot;the last&quot;</extracomment>
        <translation>Wijzigingen van %1 tot en met %2</translation>
    </message>
</context>
<context>
    <name>bw::HistoryWindow</name>
    <message>
        <source>History - %1</source>
        <extracomment>%1 is a person&apos;s name or &quot;key&quot; and a key code</extracomment>
        <translation>Geschiedenis - %1</translation>
    </message>
    <message>
        <source>&amp;Changes, Newest First</source>
        <translation>&amp;Wijzigingen, nieuwste eerst</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made from</extracomment>
        <translation>Werkplek</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Betreft</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>No change is recorded.</source>
        <translation>Er is geen wijziging vastgelegd.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
</context>
<context>
    <name>bw::ImportDialog</name>
    <message>
        <source>semicolons</source>
        <translation>puntkomma&apos;s</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>komma&apos;s</translation>
    </message>
    <message>
        <source>First Na&amp;me from</source>
        <translation>&amp;Voornaam uit</translation>
    </message>
    <message>
        <source>&amp;Last Name from</source>
        <translation>&amp;Achternaam uit</translation>
    </message>
    <message>
        <source>&amp;Comments from</source>
        <translation>O&amp;pmerkingen uit</translation>
    </message>
    <message>
        <source>&amp;Key Code from</source>
        <translation>&amp;Sleutelcode uit</translation>
    </message>
    <message>
        <source>&amp;Opens from</source>
        <translation>&amp;Toegang uit</translation>
    </message>
    <message>
        <source>%1
%2, fields separated by %3</source>
        <translation>%1
%2, velden gescheiden door %3</translation>
    </message>
    <message>
        <source>&amp;Start of the File</source>
        <translation>&amp;Begin van het bestand</translation>
    </message>
    <message>
        <source>The &amp;first row holds column names</source>
        <translation>De &amp;eerste rij bevat kolomnamen</translation>
    </message>
    <message>
        <source>&amp;Rows (checked rows are imported)</source>
        <translation>&amp;Rijen (aangevinkte rijen worden geïmporteerd)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuleren</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Column %1 (such as %2)</source>
        <translation>Kolom %1 (zoals %2)</translation>
    </message>
    <message>
        <source>Checking the rows: %1 of %2...</source>
        <translation>Rijen controleren: %1 van %2...</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 bad.</source>
        <translation>%1 nieuw, %2 dubbel, %3 ongeldig.</translation>
    </message>
    <message>
        <source>No row is checked, so there is nothing to import.</source>
        <translation>Er is geen rij aangevinkt, dus er is niets te importeren.</translation>
    </message>
    <message>
        <source>The first row of the file looks like column names (%1), but Brasswick does not know them.

Is the first row column names? Yes leaves it out, and you choose the column for each field below.</source>
        <translation>De eerste rij van het bestand lijkt kolomnamen te bevatten (%1), maar Brasswick kent ze niet.

Bevat de eerste rij kolomnamen? Ja slaat haar over, en u kiest hieronder de kolom voor elk veld.</translation>
    </message>
    <message>
        <source>Importing the rows checked...</source>
        <translation>De aangevinkte regels worden geïmporteerd...</translation>
    </message>
    <message>
        <source>&amp;E-mail Address from</source>
        <translation>E-&amp;mailadres uit</translation>
    </message>
</context>
<context>
    <name>bw::IssueKeyDialog</name>
    <message>
        <source>Issue a Key</source>
        <translation>Sleutel uitgeven</translation>
    </message>
    <message>
        <source>Select Key to Issue</source>
        <translation>Kies de sleutel die u wilt uitgeven</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Uitgiftedatum</translation>
    </message>
    <message>
        <source>You need to click on the key to be issued so that it appears highlighted.</source>
        <translation>U moet op de sleutel klikken die u wilt uitgeven, zodat deze gemarkeerd is.</translation>
    </message>
    <message>
        <source>This person has been deleted by another user, so the key was not issued.</source>
        <translation>Deze persoon is verwijderd door een andere gebruiker, dus de sleutel is niet uitgegeven.</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so it was not issued.</source>
        <translation>De sleutel %1 is verwijderd door een andere gebruiker, dus deze is niet uitgegeven.</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Uiterlijk inleveren op</translation>
    </message>
    <message>
        <source>The key cannot be due back before the day it is issued.</source>
        <translation>De uiterste inleverdatum kan niet vóór de uitgiftedatum liggen.</translation>
    </message>
    <message>
        <source>The register counts no copy of %1 in the cabinet: %2 cut, %3 out. One may have been handed back without being recorded.

Issue it anyway?</source>
        <translation>Volgens het register is er geen exemplaar van %1 in de sleutelkast: %2 gemaakt, %3 uitgegeven. Misschien is er een ingeleverd zonder dat het is vastgelegd.

Toch uitgeven?</translation>
    </message>
    <message>
        <source>No Copy in the Cabinet</source>
        <translation>Geen exemplaar in de sleutelkast</translation>
    </message>
    <message>
        <source>Cop&amp;y No.</source>
        <extracomment>the number stamped on this copy of the key; may be left empty</extracomment>
        <translation>E&amp;xemplaarnummer</translation>
    </message>
    <message>
        <source>Copy No. %1 of %2 is out already: check the number stamped on the key.</source>
        <translation>Exemplaar nr. %1 van %2 is al uitgegeven: controleer het nummer dat op de sleutel staat.</translation>
    </message>
</context>
<context>
    <name>bw::KeyAuditWindow</name>
    <message>
        <source>back since %1</source>
        <extracomment>%1 is the day a key came back while the audit was under way</extracomment>
        <translation>ingeleverd op %1</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Houder</translation>
    </message>
    <message>
        <source>Key Code</source>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>Key Audit</source>
        <translation>Sleutelcontrole</translation>
    </message>
    <message>
        <source>&amp;Audit</source>
        <translation>&amp;Controle</translation>
    </message>
    <message>
        <source>S&amp;tart New Audit...</source>
        <translation>&amp;Nieuwe controle starten...</translation>
    </message>
    <message>
        <source>&amp;Keys Out When It Started</source>
        <translation>Bij de start &amp;uitgegeven sleutels</translation>
    </message>
    <message>
        <source>&amp;Seen</source>
        <translation>&amp;Gezien</translation>
    </message>
    <message>
        <source>&amp;Not Seen</source>
        <translation>Niet ge&amp;zien</translation>
    </message>
    <message>
        <source>Reported &amp;Lost</source>
        <translation>Als &amp;verloren gemeld</translation>
    </message>
    <message>
        <source>Count in the Ca&amp;binet...</source>
        <translation>Tellen in de sleutel&amp;kast...</translation>
    </message>
    <message>
        <source>Confirmation S&amp;heets</source>
        <translation>&amp;Bevestigingsformulieren</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>Cl&amp;ose Audit...</source>
        <translation>Controle &amp;afsluiten...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>%1  %2, started %3, closed %4</source>
        <translation>%1  %2, gestart op %3, afgesloten op %4</translation>
    </message>
    <message>
        <source>%1  %2, started %3</source>
        <translation>%1  %2, gestart op %3</translation>
    </message>
    <message>
        <source>No audit yet: start one to check every key out.</source>
        <translation>Nog geen controle: start er een om elke uitgegeven sleutel te controleren.</translation>
    </message>
    <message>
        <source>What is the audit called? It covers every key out now.</source>
        <translation>Hoe heet de controle? Ze omvat elke sleutel die nu is uitgegeven.</translation>
    </message>
    <message>
        <source>Audit of %1</source>
        <translation>Controle van %1</translation>
    </message>
    <message>
        <source>Click the keys whose finding you record so that they appear highlighted.</source>
        <translation>Klik op de sleutels waarvan u de bevinding vastlegt, zodat ze gemarkeerd zijn.</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
    <message>
        <source>Which key code was counted in the cabinet?</source>
        <translation>Welke sleutelcode is in de sleutelkast geteld?</translation>
    </message>
    <message>
        <source>How many copies of %1 are in the cabinet?</source>
        <translation>Hoeveel exemplaren van %1 zijn er in de sleutelkast?</translation>
    </message>
    <message>
        <source>Please enter a whole number of copies, 0 or more.</source>
        <translation>Voer een geheel aantal exemplaren in, 0 of meer.</translation>
    </message>
    <message>
        <source>There is no key %1 in the register.</source>
        <translation>Er is geen sleutel %1 in het register.</translation>
    </message>
    <message>
        <source>Close the audit %1? What it found can no longer be changed.</source>
        <translation>Controle %1 afsluiten? De bevindingen kunnen daarna niet meer worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>bw::KeyByFunctionWindow</name>
    <message>
        <source>Find Key by Function</source>
        <translation>Sleutel zoeken op toegang</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Toegangen</translation>
    </message>
    <message>
        <source>Keys for Selected Function</source>
        <translation>Sleutels voor de geselecteerde toegang</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no key functions defined in the database yet.</source>
        <translation>Er zijn nog geen toegangen van sleutels vastgelegd in de database.</translation>
    </message>
    <message>
        <source>No Functions Found</source>
        <translation>Geen toegangen gevonden</translation>
    </message>
    <message>
        <source>Enter the function to search for:</source>
        <translation>Voer de toegang in waarnaar u wilt zoeken:</translation>
    </message>
    <message>
        <source>No matching function found</source>
        <translation>Geen overeenkomende toegang gevonden</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <translation>%1  (loper)</translation>
    </message>
</context>
<context>
    <name>bw::KeyListModel</name>
    <message>
        <source>Key Code</source>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Opent</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>Copies of the key issued and not returned</extracomment>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <translation>In de kast</translation>
    </message>
</context>
<context>
    <name>bw::KeyListPanel</name>
    <message>
        <source>Filter by code or what a key opens</source>
        <translation>Filteren op code of wat een sleutel opent</translation>
    </message>
    <message>
        <source>Filter keys</source>
        <translation>Sleutels filteren</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Sleutels</translation>
    </message>
</context>
<context>
    <name>bw::KeyTagsDialog</name>
    <message>
        <source>Key Tags</source>
        <translation>Sleutellabels</translation>
    </message>
    <message>
        <source>&amp;Keys to Tag</source>
        <translation>&amp;Sleutels voor labels</translation>
    </message>
    <message>
        <source>Type or scan part of a key code</source>
        <translation>Typ of scan een deel van een sleutelcode</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Sleutels filteren</translation>
    </message>
    <message>
        <source>Tick &amp;All Shown</source>
        <translation>&amp;Alle getoonde aanvinken</translation>
    </message>
    <message>
        <source>&amp;Untick All</source>
        <translation>Alle &amp;uitvinken</translation>
    </message>
    <message>
        <source>&amp;Barcode</source>
        <translation>Streepjes&amp;code</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Label &amp;Sheet</source>
        <translation>&amp;Labelvel</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Opslaan als &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slui&amp;ten</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n vel</numerusform>
            <numerusform>%n vellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick the keys to make tags for.</source>
        <translation>Vink de sleutels aan waarvoor labels gemaakt moeten worden.</translation>
    </message>
    <message>
        <source>Save Key Tags as PDF</source>
        <translation>Sleutellabels opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Drawing the tags...</source>
        <translation>De labels worden getekend...</translation>
    </message>
    <message>
        <source>The tags could not be saved: %1</source>
        <translation>De labels konden niet worden opgeslagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) saved to %1</source>
        <translation>
            <numerusform>%n label opgeslagen in %1</numerusform>
            <numerusform>%n labels opgeslagen in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::LimitedLineEdit</name>
    <message>
        <source>Tabs, line breaks and other control characters cannot be part of this box&apos;s text, so they have been replaced by blanks.</source>
        <translation>Tabs, regeleinden en andere stuurtekens kunnen niet in de tekst van dit vak staan en zijn daarom vervangen door spaties.</translation>
    </message>
</context>
<context>
    <name>bw::LostKeyDialog</name>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Verloren of gestolen sleutel</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Sleutels in bezit van de persoon</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Verloren of gestolen</translation>
    </message>
    <message>
        <source>&amp;Lost</source>
        <translation>&amp;Verloren</translation>
    </message>
    <message>
        <source>&amp;Stolen</source>
        <translation>&amp;Gestolen</translation>
    </message>
    <message>
        <source>&amp;Missing Since</source>
        <translation>Ver&amp;mist sinds</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Notitie</translation>
    </message>
    <message>
        <source>You must click on the key that was lost or stolen so that it appears highlighted.</source>
        <translation>U moet op de sleutel klikken die verloren of gestolen is, zodat deze gemarkeerd is.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key went missing. Nothing has been recorded.</source>
        <translation>U moet de datum invoeren waarop de sleutel vermist raakte. Er is niets vastgelegd.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned, marked or deleted by another user.</source>
        <translation>De sleutel %1 is al ingenomen, gemarkeerd of verwijderd door een andere gebruiker.</translation>
    </message>
    <message>
        <source>Then show the Lost Key &amp;Impact</source>
        <translation>Daarna de gevolgen van het verl&amp;ies tonen</translation>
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
        <translation>Sluit het venster Sleutels beheren voordat u sleutels importeert.</translation>
    </message>
    <message>
        <source>Brasswick - %1</source>
        <translation>Brasswick - %1</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nieuw register</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Register openen</translation>
    </message>
    <message>
        <source>Close the Maintain Keys window before opening another register.</source>
        <translation>Sluit het venster Sleutels beheren voordat u een ander register opent.</translation>
    </message>
    <message>
        <source>Close the Custom Report window before opening another register.</source>
        <translation>Sluit het venster Eigen rapport voordat u een ander register opent.</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>what the History window is about, e.g. &quot;key A1&quot;</extracomment>
        <translation>sleutel %1</translation>
    </message>
    <message>
        <source>There is no person on display whose history could be shown.</source>
        <translation>Er wordt geen persoon getoond van wie de geschiedenis kan worden weergegeven.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Issue Key</source>
        <translation>Sleutel uitgeven</translation>
    </message>
    <message>
        <source>Return Key</source>
        <translation>Sleutel innemen</translation>
    </message>
    <message>
        <source>Return All</source>
        <translation>Alle innemen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
</context>
<context>
    <name>bw::MaintainKeysWindow</name>
    <message>
        <source>Maintain Keys</source>
        <translation>Sleutels beheren</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>The Key Code cannot exceed 10 characters.  Add a function to store more key information.</source>
        <translation>De sleutelcode mag niet langer zijn dan 10 tekens.  Voeg een toegang toe om meer informatie over de sleutel op te slaan.</translation>
    </message>
    <message>
        <source>Key Code Too Long</source>
        <translation>Sleutelcode te lang</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Toegangen</translation>
    </message>
    <message>
        <source>Held Now &amp;By</source>
        <translation>Nu in &amp;bezit van</translation>
    </message>
    <message>
        <source>Add a Func&amp;tion</source>
        <translation>&amp;Toegang toevoegen</translation>
    </message>
    <message>
        <source>D&amp;elete a Function</source>
        <translation>Toegang verwij&amp;deren</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Ges&amp;chiedenis</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Eerste</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Vori&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Laatste</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>%1  (issued %2; marked lost or stolen)</source>
        <extracomment>a holder of the key: name, and the day the key was issued</extracomment>
        <translation>%1  (uitgegeven %2; gemarkeerd als verloren of gestolen)</translation>
    </message>
    <message>
        <source>%1  (issued %2)</source>
        <translation>%1  (uitgegeven %2)</translation>
    </message>
    <message>
        <source>%1  (no issue date; marked lost or stolen)</source>
        <translation>%1  (geen uitgiftedatum; gemarkeerd als verloren of gestolen)</translation>
    </message>
    <message>
        <source>%1  (no issue date)</source>
        <translation>%1  (geen uitgiftedatum)</translation>
    </message>
    <message>
        <source>No one holds this key now.</source>
        <translation>Niemand heeft deze sleutel nu.</translation>
    </message>
    <message>
        <source>No Keys have been entered to find.</source>
        <translation>Er zijn geen sleutels ingevoerd om te zoeken.</translation>
    </message>
    <message>
        <source>No Keys Entered</source>
        <translation>Geen sleutels ingevoerd</translation>
    </message>
    <message>
        <source>Enter the key code to find:</source>
        <translation>Voer de sleutelcode in die u zoekt:</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Sleutel zoeken</translation>
    </message>
    <message>
        <source>That key was not found.</source>
        <translation>Die sleutel is niet gevonden.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Geen overeenkomende records</translation>
    </message>
    <message>
        <source>Cannot create a key without a Key Code</source>
        <translation>Een sleutel kan niet worden aangemaakt zonder sleutelcode</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Gegevens ontbreken</translation>
    </message>
    <message>
        <source>That Key already exists in the program&apos;s database.  It cannot be added.</source>
        <translation>Die sleutel bestaat al in de database van het programma.  Hij kan niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>Duplicate Key</source>
        <translation>Dubbele sleutel</translation>
    </message>
    <message>
        <source>There are People who have been assigned this key.  It Cannot be deleted.</source>
        <translation>Deze sleutel is aan personen uitgegeven.  Hij kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot Delete Assigned Key</source>
        <translation>Uitgegeven sleutel kan niet worden verwijderd</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this key?</source>
        <translation>Weet u zeker dat u deze sleutel wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Sleutel verwijderen</translation>
    </message>
    <message>
        <source>You must click with the mouse to select a function to delete.</source>
        <translation>U moet met de muis een toegang selecteren die u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Must Select Function</source>
        <translation>Selecteer een toegang</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected key function description?</source>
        <translation>Weet u zeker dat u de geselecteerde toegang wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>Toegang verwijderen</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user of the register.</source>
        <translation>De sleutel %1 is verwijderd door een andere gebruiker van het register.</translation>
    </message>
    <message>
        <source>Copie&amp;s Cut</source>
        <translation>Gemaakte e&amp;xemplaren</translation>
    </message>
    <message>
        <source>not counted</source>
        <extracomment>shown in the empty box of a key whose copies are not counted</extracomment>
        <translation>niet geteld</translation>
    </message>
    <message>
        <source>%1 out: %2 more than were cut</source>
        <extracomment>%1 copies of the key out, %2 more than the register counts as cut</extracomment>
        <translation>%1 uitgegeven: %2 meer dan gemaakt</translation>
    </message>
    <message>
        <source>%1 out (%2 of them lost or stolen), %3 in the cabinet</source>
        <translation>%1 uitgegeven (waarvan %2 verloren of gestolen), %3 in de sleutelkast</translation>
    </message>
    <message>
        <source>%1 out, %2 in the cabinet</source>
        <translation>%1 uitgegeven, %2 in de sleutelkast</translation>
    </message>
    <message>
        <source>Give the number of copies of %1 that were cut, from 0 to %2, or leave the box empty when they are not counted.</source>
        <translation>Geef op hoeveel exemplaren van %1 er gemaakt zijn, van 0 tot %2, of laat het vak leeg als ze niet geteld worden.</translation>
    </message>
    <message>
        <source>Copies Cut</source>
        <translation>Gemaakte exemplaren</translation>
    </message>
    <message>
        <source>Another user has deleted this key.</source>
        <translation>Een andere gebruiker heeft deze sleutel verwijderd.</translation>
    </message>
    <message>
        <source>Add a Ke&amp;y...</source>
        <translation>&amp;Sleutel toevoegen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve a Key</source>
        <translation>Sleutel verwi&amp;jderen</translation>
    </message>
    <message>
        <source>Opens Everything That These Open</source>
        <translation>Opent alles wat deze openen</translation>
    </message>
    <message>
        <source>Enter the code of a key: %1 will open everything that key opens.</source>
        <translation>Voer de code van een sleutel in: %1 opent dan alles wat die sleutel opent.</translation>
    </message>
    <message>
        <source>There is no key %1.</source>
        <translation>Er is geen sleutel %1.</translation>
    </message>
    <message>
        <source>%1 is the key on display: give another key it opens everything of.</source>
        <translation>%1 is de getoonde sleutel: geef een andere sleutel op waarvan hij alles opent.</translation>
    </message>
    <message>
        <source>%1 already opens everything %2 opens, so %2 cannot also open everything %1 opens: the keys would master each other in a loop.</source>
        <translation>%1 opent al alles wat %2 opent, dus %2 kan niet ook alles openen wat %1 opent: de sleutels zouden elkaar in een kring overkoepelen.</translation>
    </message>
    <message>
        <source>Click the key to remove from the list so that it appears highlighted.</source>
        <translation>Klik op de sleutel die uit de lijst moet, zodat hij gemarkeerd is.</translation>
    </message>
    <message>
        <source>Opens Everythin&amp;g That These Open</source>
        <translation>O&amp;pent alles wat deze openen</translation>
    </message>
    <message>
        <source>Lost &amp;Key Impact</source>
        <translation>Gevolgen van verl&amp;ies</translation>
    </message>
</context>
<context>
    <name>bw::NoRegisterDialog</name>
    <message>
        <source>No Register in This Folder</source>
        <translation>Geen register in deze map</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

What would you like to do?</source>
        <translation>Er is geen Brasswick-register in %1.

Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Create a &amp;New, Empty Register Here</source>
        <translation>Hier een &amp;nieuw, leeg register maken</translation>
    </message>
    <message>
        <source>Create a &amp;Demo Register Here, to Try the Program</source>
        <translation>Hier een &amp;demoregister maken om het programma uit te proberen</translation>
    </message>
    <message>
        <source>&amp;Open a Register in Another Folder...</source>
        <translation>Een register in een andere map &amp;openen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

%2

What would you like to do?</source>
        <translation>Er is geen Brasswick-register in %1.

%2

Wat wilt u doen?</translation>
    </message>
</context>
<context>
    <name>bw::OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <source>A file is written once, for writing only.</source>
        <translation>Een bestand wordt één keer geopend, alleen om te schrijven.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
    </message>
</context>
<context>
    <name>bw::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Keys out now</source>
        <translation>Nu uitgegeven sleutels</translation>
    </message>
    <message>
        <source>Keys overdue</source>
        <translation>Sleutels over tijd</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year</source>
        <translation>Dit jaar verloren of gestolen sleutels</translation>
    </message>
    <message>
        <source>People holding keys</source>
        <translation>Personen met sleutels</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Keys issued and returned in each month</source>
        <translation>Uitgegeven en ingeleverde sleutels per maand</translation>
    </message>
    <message>
        <source>Keys out at the end of each month</source>
        <translation>Uitgegeven sleutels aan het eind van elke maand</translation>
    </message>
    <message>
        <source>The keys most often out</source>
        <translation>De vaakst uitgegeven sleutels</translation>
    </message>
    <message>
        <source>&amp;Issues and Returns</source>
        <translation>Uitgifte en &amp;inlevering</translation>
    </message>
    <message>
        <source>&amp;Keys Out</source>
        <translation>&amp;Uitgegeven sleutels</translation>
    </message>
    <message>
        <source>&amp;Most Often Out</source>
        <translation>&amp;Meest uitgegeven</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>Grafiek &amp;afdrukken...</translation>
    </message>
    <message>
        <source>Save as P&amp;NG...</source>
        <translation>Opslaan als P&amp;NG...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png</source>
        <translation>PNG-afbeeldingen (*.png)|*.png</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>As of %1. A key is out while it is issued, not returned and not marked lost or stolen.</source>
        <translation>Stand per %1. Een sleutel telt als uitgegeven zolang hij is uitgegeven, niet is ingeleverd en niet als verloren of gestolen is gemarkeerd.</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Ingeleverd</translation>
    </message>
    <message>
        <source>Keys out</source>
        <translation>Uitgegeven sleutels</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the twelve months, with their years</extracomment>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>Keys Issued and Returned, %1</source>
        <translation>Uitgegeven en ingeleverde sleutels, %1</translation>
    </message>
    <message>
        <source>Keys Out at Each Month&apos;s End, %1</source>
        <translation>Uitgegeven sleutels aan het eind van elke maand, %1</translation>
    </message>
    <message>
        <source>No key was issued in the last 12 months</source>
        <translation>Er is de afgelopen 12 maanden geen sleutel uitgegeven</translation>
    </message>
    <message numerus="yes">
        <source>The %n Key(s) Most Often Issued, Last 12 Months</source>
        <translation>
            <numerusform>De %n vaakst uitgegeven sleutel, afgelopen 12 maanden</numerusform>
            <numerusform>De %n vaakst uitgegeven sleutels, afgelopen 12 maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Times issued</source>
        <translation>Keren uitgegeven</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>De grafiek</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the chart as a PDF file instead?</source>
        <translation>Er is op deze computer geen printer ingesteld.
Wilt u de grafiek in plaats daarvan als PDF-bestand opslaan?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Keys Held</source>
        <translation>Sleutels in bezit</translation>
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
        <translation>%1  (heeft %2; 1 sleutel)</translation>
    </message>
    <message>
        <source>%1  (holds %2; no keys)</source>
        <translation>%1  (heeft %2; geen sleutels)</translation>
    </message>
    <message>
        <source>%1  (holds %2; %3 keys)</source>
        <translation>%1  (heeft %2; %3 sleutels)</translation>
    </message>
    <message>
        <source>%1  (1 key)</source>
        <translation>%1  (1 sleutel)</translation>
    </message>
    <message>
        <source>%1  (no keys)</source>
        <translation>%1  (geen sleutels)</translation>
    </message>
    <message>
        <source>%1  (%2 keys)</source>
        <translation>%1  (%2 sleutels)</translation>
    </message>
    <message>
        <source>Search people by name or key code (Ctrl+F)</source>
        <translation>Personen zoeken op naam of sleutelcode (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Personen zoeken</translation>
    </message>
    <message>
        <source>People Found</source>
        <translation>Gevonden personen</translation>
    </message>
    <message>
        <source>No one matches.</source>
        <translation>Niemand gevonden.</translation>
    </message>
    <message>
        <source>%1 of %2 people shown; type more to narrow the list.</source>
        <translation>%1 van %2 personen getoond; typ verder om de lijst te verkleinen.</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 persoon</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personen</translation>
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
        <translation>Voornamen</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Assigned Keys</source>
        <translation>Uitgegeven sleutels</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Issu&amp;e Key</source>
        <translation>Sleutel &amp;uitgeven</translation>
    </message>
    <message>
        <source>Re&amp;turn Key</source>
        <translation>Sleutel &amp;innemen</translation>
    </message>
    <message>
        <source>Delete Ke&amp;y</source>
        <translation>Sleutel verwij&amp;deren</translation>
    </message>
    <message>
        <source>Rep&amp;ort</source>
        <translation>Rappor&amp;t</translation>
    </message>
    <message>
        <source>Fir&amp;st</source>
        <translation>&amp;Eerste</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>Vori&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Laatste</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Hel&amp;p</translation>
    </message>
    <message>
        <source>No register is open, so the list of people cannot be read.</source>
        <translation>Er is geen register geopend, dus de lijst met personen kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>No register is open, so the ID counters cannot be read.</source>
        <translation>Er is geen register geopend, dus de ID-tellers kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key; Due Back the day a key must be back; Copy No. the number of the copy stamped on it</extracomment>
        <translation>Sleutelcode</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Toegangen</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Uitgegeven</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Ingeleverd</translation>
    </message>
    <message>
        <source>You must enter a first or last name, or click Cancel</source>
        <translation>U moet een voor- of achternaam invoeren, of op Annuleren klikken</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Naam ontbreekt</translation>
    </message>
    <message>
        <source>This person has been deleted by another user of the register.</source>
        <translation>Deze persoon is verwijderd door een andere gebruiker van het register.</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Personen zoeken</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person first.</source>
        <translation>Sla de wijzigingen aan deze persoon eerst op of annuleer ze.</translation>
    </message>
    <message>
        <source>Enter the last name of the person to find:</source>
        <translation>Voer de achternaam in van de persoon die u zoekt:</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Persoon zoeken</translation>
    </message>
    <message>
        <source>That last name was not found.</source>
        <translation>Die achternaam is niet gevonden.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Geen overeenkomende records</translation>
    </message>
    <message>
        <source>This person has been deleted by another user while you were editing. Click Update to save what you typed as a new person, or Cancel.</source>
        <translation>Deze persoon is door een andere gebruiker verwijderd terwijl u aan het bewerken was. Klik op Opslaan om wat u hebt getypt als nieuwe persoon op te slaan, of op Annuleren.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this person and all of their key assignments?</source>
        <translation>Weet u zeker dat u deze persoon en alle sleuteluitgiften aan deze persoon wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Person</source>
        <translation>Persoon verwijderen</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Ontvangstbewijs afdrukken</translation>
    </message>
    <message>
        <source>Click the key in the list of the person&apos;s keys, then ask for its receipt.</source>
        <translation>Klik op de sleutel in de lijst met sleutels van de persoon en vraag dan het ontvangstbewijs ervan op.</translation>
    </message>
    <message>
        <source>Another user has changed this person&apos;s keys meanwhile.</source>
        <translation>Een andere gebruiker heeft intussen de sleutels van deze persoon gewijzigd.</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person before working on their keys.</source>
        <translation>Sla de wijzigingen aan deze persoon op of annuleer ze voordat u met de sleutels werkt.</translation>
    </message>
    <message>
        <source>%1 holds no keys.</source>
        <translation>%1 heeft geen sleutels.</translation>
    </message>
    <message>
        <source>Return All Keys</source>
        <translation>Alle sleutels innemen</translation>
    </message>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Verloren of gestolen sleutel</translation>
    </message>
    <message>
        <source>Due Back</source>
        <translation>Uiterste datum</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Over tijd</translation>
    </message>
    <message>
        <source>Due back within %1 days</source>
        <translation>Binnen %1 dagen in te leveren</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <translation>Uiterste inleverdatum wijzigen</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address. Give one such as ann.able@example.org, or leave the box empty.</source>
        <translation>&apos;%1&apos; is geen e-mailadres. Typ er een zoals ann.able@example.org, of laat het vak leeg.</translation>
    </message>
    <message>
        <source>Copy No.</source>
        <translation>Exemplaarnr.</translation>
    </message>
</context>
<context>
    <name>bw::ReceiptTermsDialog</name>
    <message>
        <source>Receipt Terms</source>
        <translation>Voorwaarden ontvangstbewijs</translation>
    </message>
    <message>
        <source>&amp;Terms Printed on Every Key Receipt</source>
        <translation>&amp;Voorwaarden op elk ontvangstbewijs</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The terms are %1 characters long; a receipt has room for %2. Please shorten them.</source>
        <translation>De voorwaarden zijn %1 tekens lang; op een ontvangstbewijs is ruimte voor %2. Maak ze alstublieft korter.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSession</name>
    <message>
        <source>Not Allowed</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>Could not update locked record.  Do you wish to try again?</source>
        <translation>Het vergrendelde record kon niet worden bijgewerkt.  Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>Locked Record</source>
        <translation>Record vergrendeld</translation>
    </message>
    <message>
        <source>The Brasswick database is in use by another user and cannot be opened.  The program will now exit.</source>
        <translation>De Brasswick-database is in gebruik door een andere gebruiker en kan niet worden geopend.  Het programma wordt nu afgesloten.</translation>
    </message>
    <message>
        <source>Database File Already In Use</source>
        <translation>Databasebestand al in gebruik</translation>
    </message>
    <message>
        <source>No register is open.</source>
        <translation>Er is geen register geopend.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSummaryLabel</name>
    <message>
        <source>No register is open.</source>
        <translation>Er is geen register geopend.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSwitcher</name>
    <message>
        <source>A register cannot be created in %1.

%2</source>
        <translation>In %1 kan geen register worden aangemaakt.

%2</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nieuw register</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Register openen</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.  Do you wish to create a new, empty register there?</source>
        <translation>Er is geen Brasswick-register in %1.  Wilt u daar een nieuw, leeg register aanmaken?</translation>
    </message>
    <message>
        <source>Choose the Folder for the New Register</source>
        <translation>Kies de map voor het nieuwe register</translation>
    </message>
    <message>
        <source>%1 holds a register already.  Use Open Register to work in it.</source>
        <translation>%1 bevat al een register.  Gebruik Register openen om ermee te werken.</translation>
    </message>
</context>
<context>
    <name>bw::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Herinneringen</translation>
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
        <translation>Geen (alleen op een vertrouwd netwerk)</translation>
    </message>
    <message>
        <source>not kept; or in ~/.netrc</source>
        <translation>wordt niet bewaard; of in ~/.netrc</translation>
    </message>
    <message>
        <source>only keys overdue</source>
        <extracomment>before a number of days in a box</extracomment>
        <translation>alleen sleutels over tijd</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>&amp;Instellingen opslaan</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>&amp;E-mail versturen</translation>
    </message>
    <message>
        <source>&amp;Letters...</source>
        <translation>&amp;Brieven...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The settings are saved.</source>
        <translation>De instellingen zijn opgeslagen.</translation>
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
        <translation>&amp;Poort</translation>
    </message>
    <message>
        <source>Securit&amp;y</source>
        <translation>Be&amp;veiliging</translation>
    </message>
    <message>
        <source>Sent &amp;From</source>
        <translation>&amp;Afzender</translation>
    </message>
    <message>
        <source>&amp;User Name</source>
        <translation>&amp;Gebruikersnaam</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
    <message>
        <source>The Office&apos;s Words</source>
        <translation>Tekst van het sleutelbeheer</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>&amp;Onderwerp</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>{name} stands for the person&apos;s name, {keys} for the keys with what they open and when they were due, {date} for today.</source>
        <translation>{name} staat voor de naam van de persoon, {keys} voor de sleutels met wat ze openen en hun uiterste inleverdatum, {date} voor vandaag.</translation>
    </message>
    <message>
        <source>Also Keys Due &amp;Within</source>
        <translation>Ook in te leveren bi&amp;nnen</translation>
    </message>
    <message>
        <source>Who Is &amp;Reminded</source>
        <translation>Wie een &amp;herinnering krijgt</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1: per brief: %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt;: per e-mail: %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Niemand heeft een sleutel waaraan herinnerd moet worden.</translation>
    </message>
    <message>
        <source>%1 by e-mail, %2 by letter</source>
        <translation>%1 per e-mail, %2 per brief</translation>
    </message>
    <message numerus="yes">
        <source>%n of these people were reminded today already. Remind them again?</source>
        <translation>
            <numerusform>%n van deze personen heeft vandaag al een herinnering gekregen. Opnieuw herinneren?</numerusform>
            <numerusform>%n van deze personen hebben vandaag al een herinnering gekregen. Opnieuw herinneren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the mail server the reminders go through first: its name and the address they are sent from.</source>
        <translation>Stel eerst de mailserver in waarlangs de herinneringen gaan: de naam ervan en het adres waarvandaan ze worden verstuurd.</translation>
    </message>
    <message>
        <source>Sending reminders...</source>
        <translation>Herinneringen worden verstuurd...</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) sent by e-mail.</source>
        <translation>
            <numerusform>%n herinnering per e-mail verstuurd.</numerusform>
            <numerusform>%n herinneringen per e-mail verstuurd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be sent, and are not recorded as sent:</source>
        <translation>
            <numerusform>%n kon niet worden verstuurd en is niet als verstuurd vastgelegd:</numerusform>
            <numerusform>%n konden niet worden verstuurd en zijn niet als verstuurd vastgelegd:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::ReportDesigner</name>
    <message>
        <source>Report Files (*.rpt)|*.rpt</source>
        <translation>Rapportbestanden (*.rpt)|*.rpt</translation>
    </message>
    <message>
        <source>(None)</source>
        <extracomment>No sorting by this field</extracomment>
        <translation>(Geen)</translation>
    </message>
    <message>
        <source>Custom Report</source>
        <translation>Eigen rapport</translation>
    </message>
    <message>
        <source>Fields, options and sorting</source>
        <translation>Velden, opties en sortering</translation>
    </message>
    <message>
        <source>Report &amp;Fields</source>
        <translation>Rapport&amp;velden</translation>
    </message>
    <message>
        <source>Report &amp;Options</source>
        <translation>Rapport&amp;opties</translation>
    </message>
    <message>
        <source>&amp;Sorting</source>
        <translation>&amp;Sortering</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>Rapport &amp;maken</translation>
    </message>
    <message>
        <source>E&amp;xit Custom Reports</source>
        <translation>Eigen rapporten a&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Available Fields</source>
        <translation>Beschi&amp;kbare velden</translation>
    </message>
    <message>
        <source>Fields to Re&amp;port</source>
        <translation>Velden in &amp;rapport</translation>
    </message>
    <message>
        <source>Add the field to the report</source>
        <translation>Veld aan het rapport toevoegen</translation>
    </message>
    <message>
        <source>Remove the field from the report</source>
        <translation>Veld uit het rapport verwijderen</translation>
    </message>
    <message>
        <source>Move the field up</source>
        <translation>Veld omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move the field down</source>
        <translation>Veld omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Details For </source>
        <extracomment>The settings of the field chosen in the list of fields to report</extracomment>
        <translation>Details voor </translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <extracomment>The width of the field&apos;s column in the report</extracomment>
        <translation>Br&amp;eedte</translation>
    </message>
    <message>
        <source>&amp;Hide Field</source>
        <translation>Ve&amp;ld verbergen</translation>
    </message>
    <message>
        <source>Selection Criteria</source>
        <translation>Selectiecriteria</translation>
    </message>
    <message>
        <source>&amp;Starts with:</source>
        <translation>Beg&amp;int met:</translation>
    </message>
    <message>
        <source>&amp;Greater Than</source>
        <translation>&amp;Groter dan</translation>
    </message>
    <message>
        <source>&amp;Less Than</source>
        <translation>Klei&amp;ner dan</translation>
    </message>
    <message>
        <source>Show &amp;Total</source>
        <translation>&amp;Totaal tonen</translation>
    </message>
    <message>
        <source>Start &amp;Date</source>
        <translation>Begin&amp;datum</translation>
    </message>
    <message>
        <source>Select Start Date</source>
        <translation>Begindatum kiezen</translation>
    </message>
    <message>
        <source>&amp;End Date</source>
        <translation>E&amp;inddatum</translation>
    </message>
    <message>
        <source>Select End Date</source>
        <translation>Einddatum kiezen</translation>
    </message>
    <message>
        <source>T&amp;rue</source>
        <extracomment>Only the rows where this yes/no field is yes</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Fa&amp;lse</source>
        <extracomment>Only the rows where this yes/no field is no</extracomment>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Start T&amp;ime</source>
        <translation>Begin&amp;tijd</translation>
    </message>
    <message>
        <source>E&amp;nd Time</source>
        <translation>E&amp;indtijd</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>Rapport&amp;titel</translation>
    </message>
    <message>
        <source>Report To</source>
        <translation>Uitvoer naar</translation>
    </message>
    <message>
        <source>Scree&amp;n/Printer</source>
        <translation>Scherm/&amp;printer</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>Te&amp;kstbestand</translation>
    </message>
    <message>
        <source>&amp;Web Table (html)</source>
        <translation>&amp;Webtabel (html)</translation>
    </message>
    <message>
        <source>Report Orientation</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>Staa&amp;nd</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Liggend</translation>
    </message>
    <message>
        <source>Report Formatting</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Width in &amp;Inches</source>
        <translation>Breedte in &amp;inches</translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation>&amp;Centimeters</translation>
    </message>
    <message>
        <source>Page N&amp;umber</source>
        <translation>Paginan&amp;ummer</translation>
    </message>
    <message>
        <source>Show &amp;Date in Header</source>
        <translation>&amp;Datum in koptekst tonen</translation>
    </message>
    <message>
        <source>P&amp;rimary Sort</source>
        <translation>&amp;Eerste sortering</translation>
    </message>
    <message>
        <source>S&amp;econdary Sort</source>
        <translation>&amp;Tweede sortering</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>The report catalogue %1 cannot be read, so custom reports cannot be designed: %2</source>
        <translation>De rapportcatalogus %1 kan niet worden gelezen, dus er kunnen geen eigen rapporten worden ontworpen: %2</translation>
    </message>
    <message>
        <source>The report catalogue %1 holds no columns for reports of the kind &quot;%2&quot;, so they cannot be designed.</source>
        <translation>De rapportcatalogus %1 bevat geen kolommen voor rapporten van het soort &quot;%2&quot;, dus die kunnen niet worden ontworpen.</translation>
    </message>
    <message>
        <source>At Bottom</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>Onderaan</translation>
    </message>
    <message>
        <source>In Header</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>In koptekst</translation>
    </message>
    <message>
        <source>No Page Numbers</source>
        <translation>Geen paginanummers</translation>
    </message>
    <message>
        <source>You must select a field from the list of available fields to add to the report.</source>
        <translation>U moet een veld in de lijst met beschikbare velden selecteren om aan het rapport toe te voegen.</translation>
    </message>
    <message>
        <source>You must select a field to remove from the report.</source>
        <translation>U moet een veld selecteren om uit het rapport te verwijderen.</translation>
    </message>
    <message>
        <source>You must select the field to move up in the list</source>
        <translation>U moet het veld selecteren dat u in de lijst omhoog wilt verplaatsen</translation>
    </message>
    <message>
        <source>You must select the field to move down in the list</source>
        <translation>U moet het veld selecteren dat u in de lijst omlaag wilt verplaatsen</translation>
    </message>
    <message>
        <source>You must enter a valid number for the column width</source>
        <translation>U moet een geldig getal invoeren voor de kolombreedte</translation>
    </message>
    <message>
        <source>A selection cannot contain the character &quot;;&quot;. Please remove it.</source>
        <translation>Een selectie mag het teken &quot;;&quot; niet bevatten. Verwijder het alstublieft.</translation>
    </message>
    <message>
        <source>You must enter a number or leave this selection field blank</source>
        <translation>U moet een getal invoeren of dit selectieveld leeg laten</translation>
    </message>
    <message>
        <source>You must enter a valid date or leave this selection field blank.</source>
        <translation>U moet een geldige datum invoeren of dit selectieveld leeg laten.</translation>
    </message>
    <message>
        <source>You must enter a valid time or leave this selection field blank.</source>
        <translation>U moet een geldige tijd invoeren of dit selectieveld leeg laten.</translation>
    </message>
    <message>
        <source>Custom Report - %1</source>
        <extracomment>%1 is the report file</extracomment>
        <translation>Eigen rapport - %1</translation>
    </message>
    <message>
        <source>The report file %1 could not be written: %2</source>
        <translation>Het rapportbestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Do you wish to save the current report?</source>
        <translation>Wilt u het huidige rapport opslaan?</translation>
    </message>
    <message>
        <source>Save Current Report</source>
        <translation>Huidig rapport opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The report file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Het rapportbestand &apos;%1&apos; bestaat al.  Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>This does not appear to be a valid report file for this program.</source>
        <translation>Dit lijkt geen geldig rapportbestand voor dit programma.</translation>
    </message>
    <message>
        <source>Invalid Report File</source>
        <translation>Ongeldig rapportbestand</translation>
    </message>
</context>
<context>
    <name>bw::ReportOutputWindow</name>
    <message>
        <source>Report Output</source>
        <translation>Rapportuitvoer</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Voorbeeld van het rapport</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Laatste pagina</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoomen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Whole &amp;Page</source>
        <translation>&amp;Hele pagina</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>Pagina&amp;breedte</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Twee pagina&apos;s</translation>
    </message>
    <message>
        <source>Thumb&amp;nail</source>
        <translation>&amp;Miniatuur</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Page %1 of %2 so far</source>
        <translation>Pagina %1 van %2 tot nu toe</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het rapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Rapport opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Het PDF-bestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the report as a PDF file instead?</source>
        <translation>Er is op deze computer geen printer ingesteld.
Wilt u het rapport in plaats daarvan als PDF-bestand opslaan?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the report; its last page is %1.</source>
        <translation>Geen van de gekozen pagina&apos;s staat in het rapport; de laatste pagina is %1.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1</source>
        <translation>1 pagina afgedrukt naar %1</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2</source>
        <translation>%1 pagina&apos;s afgedrukt naar %2</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer %1: %2</source>
        <translation>Het rapport kon niet naar de printer %1 worden gestuurd: %2</translation>
    </message>
    <message>
        <source>Sent 1 page to %1</source>
        <translation>1 pagina naar %1 gestuurd</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 pagina&apos;s naar %2 gestuurd</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Afdrukken naar %1...</translation>
    </message>
    <message>
        <source>Sending the report to %1...</source>
        <translation>Het rapport wordt naar %1 gestuurd...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wordt geschreven...</translation>
    </message>
</context>
<context>
    <name>bw::ReturnAllDialog</name>
    <message>
        <source>Return All Keys</source>
        <translation>Alle sleutels innemen</translation>
    </message>
    <message>
        <source>Keys Still Out</source>
        <translation>Nog uitgegeven sleutels</translation>
    </message>
    <message>
        <source>Return Date for All of Them</source>
        <translation>Inleverdatum voor alle sleutels</translation>
    </message>
    <message>
        <source>You must enter the date on which the keys were returned. Nothing has been recorded.</source>
        <translation>U moet de datum invoeren waarop de sleutels zijn ingeleverd. Er is niets vastgelegd.</translation>
    </message>
    <message>
        <source>Tick the keys that were handed back; none is ticked.</source>
        <translation>Vink de sleutels aan die zijn ingeleverd; er is er geen aangevinkt.</translation>
    </message>
    <message>
        <source>Another user has returned or deleted these keys meanwhile.</source>
        <translation>Een andere gebruiker heeft deze sleutels intussen ingenomen of verwijderd.</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2</source>
        <translation>Deze sleutels vastleggen als ingeleverd op %1?

%2</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2

Not handed back, and still out:
%3</source>
        <translation>Deze sleutels vastleggen als ingeleverd op %1?

%2

Niet ingeleverd en nog uitgegeven:
%3</translation>
    </message>
</context>
<context>
    <name>bw::ReturnKeyDialog</name>
    <message>
        <source>Return a Key</source>
        <translation>Sleutel innemen</translation>
    </message>
    <message>
        <source>Select Key to Return</source>
        <translation>Kies de sleutel die wordt ingeleverd</translation>
    </message>
    <message>
        <source>Return Date</source>
        <translation>Inleverdatum</translation>
    </message>
    <message>
        <source>You must click on the key to be returned so that it appears highlighted.</source>
        <translation>U moet op de sleutel klikken die wordt ingeleverd, zodat deze gemarkeerd is.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key was returned. Nothing has been recorded.</source>
        <translation>U moet de datum invoeren waarop de sleutel is ingeleverd. Er is niets vastgelegd.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned or deleted by another user.</source>
        <translation>De sleutel %1 is al ingenomen of verwijderd door een andere gebruiker.</translation>
    </message>
</context>
<context>
    <name>bw::ServerPasswordDialog</name>
    <message>
        <source>Server Password</source>
        <translation>Serverwachtwoord</translation>
    </message>
    <message>
        <source>The password was not accepted. Type the password for the register on the server (%1).</source>
        <translation>Het wachtwoord is niet geaccepteerd. Typ het wachtwoord voor het register op de server (%1).</translation>
    </message>
    <message>
        <source>Type the password for the register on the server (%1).</source>
        <translation>Typ het wachtwoord voor het register op de server (%1).</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>bw::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
</context>
</TS>
