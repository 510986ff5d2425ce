<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Assignments</name>
    <message>
        <source>%1  (%2 out; %3 lost or stolen)</source>
        <extracomment>a key code, how many of the key are out, and how many of those are lost or stolen</extracomment>
        <translation>%1  (sorties : %2 ; perdues ou volées : %3)</translation>
    </message>
    <message>
        <source>%1  (%2 out)</source>
        <extracomment>a key code and how many of the key are out</extracomment>
        <translation>%1  (sorties : %2)</translation>
    </message>
    <message>
        <source>Data type conversion error: %1 is not a day the register can hold (the years %2 to %3).</source>
        <translation>Erreur de conversion de type de données : %1 n&apos;est pas un jour que le registre peut contenir (les années %2 à %3).</translation>
    </message>
    <message>
        <source>%1  (%2 in cabinet)</source>
        <extracomment>a key code and how many of its copies hang in the cabinet</extracomment>
        <translation>%1  (%2 dans l’armoire)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 lost or stolen; %4 in cabinet)</source>
        <extracomment>a key code, how many are out, how many of those are lost or stolen, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 sorties ; %3 perdues ou volées ; %4 dans l’armoire)</translation>
    </message>
    <message>
        <source>%1  (%2 out; %3 in cabinet)</source>
        <extracomment>a key code, how many of the key are out, and how many hang in the cabinet</extracomment>
        <translation>%1  (%2 sorties ; %3 dans l’armoire)</translation>
    </message>
</context>
<context>
    <name>AuditCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Give the data directory and what to do: start, list, status, check, cabinet, sheets, report or close.</source>
        <translation>Indiquez le dossier de données et l&apos;action à effectuer : start, list, status, check, cabinet, sheets, report ou close.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not something audit does.</source>
        <translation>« %1 » n&apos;est pas une action de la commande audit.</translation>
    </message>
    <message numerus="yes">
        <source>audit %1 needs %n value(s); see brasswick-admin --help.</source>
        <translation>
            <numerusform>audit %1 demande %n valeur ; voir brasswick-admin --help.</numerusform>
            <numerusform>audit %1 demande %n valeurs ; voir brasswick-admin --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>audit sheets needs --pdf FILE for the sheets.</source>
        <translation>audit sheets demande --pdf FILE pour les feuilles de confirmation.</translation>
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
        <translation>  brasswick-admin audit DIR start NAME     lance un audit de toutes les clés
                                           sorties en ce moment
  brasswick-admin audit DIR list           les audits, le plus récent d&apos;abord
  brasswick-admin audit DIR status ID      où en est l&apos;audit ID
  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost
                                           enregistre ce qui a été constaté pour
                                           une clé sortie (son numéro de remise)
  brasswick-admin audit DIR cabinet ID CODE COPIES
                                           les exemplaires d&apos;une clé comptés
                                           dans l&apos;armoire
  brasswick-admin audit DIR sheets ID --pdf FILE
                                           une feuille de confirmation par
                                           détenteur
  brasswick-admin audit DIR report ID [--pdf FILE]
                                           ce qui n&apos;a pas été confirmé, par
                                           détenteur
  brasswick-admin audit DIR close ID       clôture l&apos;audit : ce qu&apos;il a constaté
                                           reste tel quel
</translation>
    </message>
    <message>
        <source>an audit&apos;s name is 1 to 60 characters long.</source>
        <translation>le nom d&apos;un audit compte de 1 à 60 caractères.</translation>
    </message>
    <message>
        <source>Audit %1 started: %2</source>
        <translation>Audit %1 lancé : %2</translation>
    </message>
    <message>
        <source>closed %1</source>
        <translation>clôturé le %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an audit&apos;s number.</source>
        <translation>« %1 » n&apos;est pas un numéro d&apos;audit.</translation>
    </message>
    <message>
        <source>check needs an assignment&apos;s number and seen, not-seen or lost.</source>
        <translation>check demande un numéro de remise et seen, not-seen ou lost.</translation>
    </message>
    <message>
        <source>cabinet needs a key code and a count of 0 or more.</source>
        <translation>cabinet demande un code de clé et un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Audit %1, %2: %3</source>
        <extracomment>%1 is the audit&apos;s number, %2 its name, %3 how far it has come</extracomment>
        <translation>Audit %1, %2 : %3</translation>
    </message>
</context>
<context>
    <name>BackupCommand</name>
    <message>
        <source>give the register&apos;s folder and the folder the backup goes to.</source>
        <translation>indiquez le dossier du registre et le dossier de destination de la sauvegarde.</translation>
    </message>
    <message>
        <source>--keep needs a number of backups, 1 or more; &apos;%1&apos; is not one.</source>
        <translation>--keep demande un nombre de sauvegardes, 1 ou plus ; « %1 » n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>« %1 » n&apos;est pas compris (ou est donné deux fois).</translation>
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
      copie le registre de DIR, tel qu&apos;il est à un instant donné pendant que
      d&apos;autres copies du programme continuent de travailler, dans le dossier
      DEST sous le nom brasswick-YYYYMMDD-HHMM.mdb, vérifié avant d&apos;être mis
      en place, avec à côté le catalogue des rapports sous le nom
      rptspec-YYYYMMDD-HHMM.mdb
      --keep N       supprime ensuite dans DEST toutes les sauvegardes datées
                     sauf les N plus récentes
</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2).</source>
        <translation>Registre sauvegardé dans %1 (%2).</translation>
    </message>
    <message>
        <source>Backed up the register to %1 (%2), and the report catalogue to %3.</source>
        <translation>Registre sauvegardé dans %1 (%2), et catalogue des rapports dans %3.</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>Ancienne sauvegarde %1 supprimée.</translation>
    </message>
</context>
<context>
    <name>CabinetReport</name>
    <message>
        <source>Brasswick Report of Keys in the Cabinet</source>
        <translation>Rapport Brasswick des exemplaires dans l’armoire</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out: %4 more out than were cut</source>
        <extracomment>a key code, the copies cut, the copies out, and how many more are out than were cut</extracomment>
        <translation>%1   %2 faits, %3 sortis : %4 de plus sortis que faits</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out (%4 lost or stolen), %5 in the cabinet</source>
        <extracomment>a key code, the copies cut, out, lost or stolen (of those out), and in the cabinet</extracomment>
        <translation>%1   %2 faits, %3 sortis (%4 perdus ou volés), %5 dans l’armoire</translation>
    </message>
    <message>
        <source>%1   %2 cut, %3 out, %4 in the cabinet</source>
        <extracomment>a key code, the copies cut, the copies out and those in the cabinet</extracomment>
        <translation>%1   %2 faits, %3 sortis, %4 dans l’armoire</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>How many copies of the key were cut</extracomment>
        <translation>Faits</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>How many copies of the key are out with people</extracomment>
        <translation>Sortis</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdus ou volés</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <extracomment>How many copies should hang in the key cabinet</extracomment>
        <translation>Dans l’armoire</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>No key has its copies counted: set them in Maintain Keys.</source>
        <translation>Aucune clé n’a ses exemplaires comptés : indiquez-les dans Gérer les clés.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Line %1 opens a quoted field that is never closed.</source>
        <translation>La ligne %1 ouvre un champ entre guillemets qui n&apos;est jamais fermé.</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>The first name is longer than %1 characters.</source>
        <translation>Le prénom dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The last name is longer than %1 characters.</source>
        <translation>Le nom dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The first name holds a line break or another control character.</source>
        <translation>Le prénom contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>The last name holds a line break or another control character.</source>
        <translation>Le nom contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>No first or last name.</source>
        <translation>Ni prénom ni nom.</translation>
    </message>
    <message>
        <source>The comments hold a control character.</source>
        <translation>Les commentaires contiennent un caractère de contrôle.</translation>
    </message>
    <message>
        <source>No key code.</source>
        <translation>Aucun code de clé.</translation>
    </message>
    <message>
        <source>The key code is longer than %1 characters.</source>
        <translation>Le code de clé dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>A key code cannot hold double quotes.</source>
        <translation>Un code de clé ne peut pas contenir de guillemets doubles.</translation>
    </message>
    <message>
        <source>The key code holds a line break or another control character.</source>
        <translation>Le code de clé contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>What the key opens is longer than %1 characters.</source>
        <translation>L&apos;accès de la clé dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>What the key opens holds a line break or another control character.</source>
        <translation>L&apos;accès de la clé contient un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>Already in the register.</source>
        <translation>Déjà dans le registre.</translation>
    </message>
    <message>
        <source>The same as line %1.</source>
        <translation>Identique à la ligne %1.</translation>
    </message>
    <message>
        <source>Import People</source>
        <translation>Importer des personnes</translation>
    </message>
    <message>
        <source>Import Keys</source>
        <translation>Importer des clés</translation>
    </message>
    <message>
        <source>The file %1 is larger than 64 MB, too large to import.</source>
        <translation>Le fichier %1 dépasse 64 Mo, il est trop volumineux pour être importé.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported. %2</source>
        <translation>Le fichier %1 ne peut pas être importé. %2</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Le fichier %1 ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>« %1 » n&apos;est pas une adresse électronique.</translation>
    </message>
</context>
<context>
    <name>CustomCommand</name>
    <message>
        <source>-o is given twice.</source>
        <translation>-o est donné deux fois.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register and the report file.</source>
        <translation>Indiquez le dossier de données qui contient le registre et le fichier du rapport.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a report file.</source>
        <translation>%1 est trop volumineux pour être un fichier de rapport.</translation>
    </message>
    <message>
        <source>there is no report catalogue %1.</source>
        <translation>le catalogue des rapports %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 does not appear to be a valid report file for this program.</source>
        <translation>%1 ne semble pas être un fichier de rapport valide pour ce programme.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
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
      exécute un modèle de rapport personnalisé enregistré sur le registre
      de DIR, comme le fait « Générer le rapport », vers la sortie prévue
      par le modèle :
      Fichier texte, Tableau web
                            le texte séparé par des tabulations ou le tableau
                            HTML, dans FILE ou, sans -o, sur la sortie standard
      Écran/Imprimante      les pages en fichier PDF, dans FILE (-o est requis)
      Si aucune ligne ne correspond, le texte ou le HTML est tout de même
      écrit ; un PDF ne l&apos;est pas, et le code de sortie est 1.
</translation>
    </message>
    <message>
        <source>there is no register %1.</source>
        <translation>le registre %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>this report goes to the screen or printer: give -o FILE for its PDF.</source>
        <translation>ce rapport est destiné à l&apos;écran ou à l&apos;imprimante : indiquez -o FILE pour son PDF.</translation>
    </message>
    <message>
        <source>%1; no PDF was written.</source>
        <extracomment>%1 says that no row matched the report</extracomment>
        <translation>%1 ; aucun PDF n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>CustomReport</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>You have not selected any fields to include in the report</source>
        <translation>Vous n&apos;avez sélectionné aucun champ à inclure dans le rapport</translation>
    </message>
    <message>
        <source>The selection for &quot;%1&quot; is not a number: %2</source>
        <extracomment>%1 is a field of the report, %2 what was typed for it</extracomment>
        <translation>La sélection pour « %1 » n&apos;est pas un nombre : %2</translation>
    </message>
    <message>
        <source>Every field of this report is hidden, so it has no column to show. Show at least one field, or add one.</source>
        <translation>Tous les champs de ce rapport sont masqués, il n&apos;a donc aucune colonne à afficher. Affichez au moins un champ, ou ajoutez-en un.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>Le programme Brasswick</translation>
    </message>
    <message>
        <source>List Produced by %1</source>
        <extracomment>%1 is a link to the program&apos;s web page, named &quot;The Brasswick Program&quot;</extracomment>
        <translation>Liste produite par %1</translation>
    </message>
    <message>
        <source>No records have been entered that may be included in the specified report</source>
        <translation>Aucun enregistrement ne peut figurer dans le rapport demandé</translation>
    </message>
</context>
<context>
    <name>CustomReportCommand</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Html Files (*.htm)|*.htm|All Files (*.*)|*.*</source>
        <translation>Fichiers HTML (*.htm)|*.htm|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>&apos;%1&apos; already holds a register; it has not been changed.</source>
        <translation>« %1 » contient déjà un registre ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be created.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>&apos;%1&apos; is not a valid path. Make sure that the folder exists and that you are connected to the place where it resides.</source>
        <translation>« %1 » n&apos;est pas un chemin valide. Vérifiez que le dossier existe et que vous êtes connecté à l&apos;emplacement où il se trouve.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Fichier « %1 » introuvable.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a %2 from the earlier Windows program. This version cannot read that format; the file has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>« %1 » est un %2 de l&apos;ancien programme Windows. Cette version ne peut pas lire ce format ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Unrecognized database format &apos;%1&apos;. The file is not a Brasswick %2; it has not been changed.</source>
        <extracomment>%2 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Format de base de données « %1 » non reconnu. Le fichier n&apos;est pas un %2 Brasswick ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>You do not have permission to read the %1 &apos;%2&apos;.</source>
        <extracomment>%1 names the file&apos;s kind: &quot;register&quot; or &quot;report catalogue&quot;</extracomment>
        <translation>Vous n&apos;avez pas le droit de lire le %1 « %2 ».</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is read-only, or you do not have permission to change it or its folder. Brasswick needs to write to the register.</source>
        <translation>Le registre « %1 » est en lecture seule, ou vous n&apos;avez pas le droit de le modifier, lui ou son dossier. Brasswick doit pouvoir écrire dans le registre.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;: its lock file cannot be created.</source>
        <translation>Impossible d&apos;utiliser « %1 » : son fichier de verrou ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Could not use &apos;%1&apos;; file already in use.</source>
        <translation>Impossible d&apos;utiliser « %1 » ; fichier déjà utilisé.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged.</source>
        <extracomment>%1 names the file&apos;s kind, such as &quot;report catalogue&quot;</extracomment>
        <translation>Le %1 « %2 » est endommagé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Brasswick register: it has no table %2.</source>
        <translation>« %1 » n&apos;est pas un registre Brasswick : il n&apos;a pas de table %2.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos; to disk.</source>
        <translation>Impossible d&apos;écrire « %1 » sur le disque.</translation>
    </message>
    <message>
        <source>The backup cannot be written to %1: that is the register in use itself. Choose another drive.</source>
        <translation>La sauvegarde ne peut pas être écrite dans %1 : c&apos;est le registre en cours d&apos;utilisation lui-même. Choisissez un autre lecteur.</translation>
    </message>
    <message>
        <source>Could not replace &apos;%1&apos;.</source>
        <translation>Impossible de remplacer « %1 ».</translation>
    </message>
    <message>
        <source>The register has no Settings row.</source>
        <translation>Le registre n&apos;a pas de ligne Settings.</translation>
    </message>
    <message>
        <source>register</source>
        <extracomment>noun: the file that holds the key register</extracomment>
        <translation>registre</translation>
    </message>
    <message>
        <source>Could not move the journal of &apos;%1&apos; aside.</source>
        <translation>Impossible de mettre de côté le journal de « %1 ».</translation>
    </message>
    <message>
        <source>Could not move &apos;%1&apos; aside.</source>
        <translation>Impossible de mettre « %1 » de côté.</translation>
    </message>
    <message>
        <source>Could not remove &apos;%1&apos;.</source>
        <translation>Impossible de supprimer « %1 ».</translation>
    </message>
    <message>
        <source>Could not copy &apos;%1&apos;.</source>
        <translation>Impossible de copier « %1 ».</translation>
    </message>
    <message>
        <source>Could not copy the journal of &apos;%1&apos;.</source>
        <translation>Impossible de copier le journal de « %1 ».</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged beyond repair; it has not been changed.</source>
        <translation>Le registre « %1 » est endommagé au point de ne pas pouvoir être réparé ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>report catalogue</source>
        <extracomment>Named in messages such as &quot;The report catalogue &apos;...&apos; is damaged.&quot;</extracomment>
        <translation>catalogue des rapports</translation>
    </message>
</context>
<context>
    <name>DatedBackups</name>
    <message>
        <source>Could not read the report catalogue &apos;%1&apos;: %2</source>
        <translation>Impossible de lire le catalogue des rapports « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write the report catalogue&apos;s copy &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire la copie du catalogue des rapports « %1 » : %2</translation>
    </message>
    <message>
        <source>The backup folder &apos;%1&apos; does not exist.</source>
        <translation>Le dossier de sauvegarde « %1 » n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>indiquez le dossier du registre.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>give --person or --key, not both.</source>
        <translation>indiquez --person ou --key, pas les deux.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID, a whole number; &apos;%1&apos; is not one.</source>
        <translation>--person demande l&apos;ID d&apos;une personne, un nombre entier ; « %1 » n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>--since needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--since demande une date au format YYYY-MM-DD ; « %1 » n&apos;en est pas une.</translation>
    </message>
    <message>
        <source>--until needs a date as YYYY-MM-DD; &apos;%1&apos; is not one.</source>
        <translation>--until demande une date au format YYYY-MM-DD ; « %1 » n&apos;en est pas une.</translation>
    </message>
    <message>
        <source>&apos;%1 %2&apos; is not understood (or is given twice).</source>
        <translation>« %1 %2 » n&apos;est pas compris (ou est donné deux fois).</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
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
      toutes les modifications du registre, de la plus ancienne à la plus
      récente : quand (UTC), qui, depuis quel poste, qui ou quelle clé elle
      concerne, et ce qui a changé, raconté en une phrase
      --person ID    seulement les modifications concernant cette personne
                     (son PeopleID)
      --key CODE     seulement les modifications concernant cette clé
      --since DATE, --until DATE
                     seulement les modifications à partir de ce jour, ou
                     jusqu&apos;à ce jour (YYYY-MM-DD, UTC)
      --format F     text, une ligne par modification (par défaut), ou csv
                     avec les valeurs enregistrées avant et après en JSON
      -o FILE        écrit dans FILE (- pour la sortie standard, un
                     périphérique ou un tube)
</translation>
    </message>
</context>
<context>
    <name>HistoryReport</name>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Brasswick History of Changes</source>
        <translation>Brasswick : historique des modifications</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made at</extracomment>
        <translation>Poste</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Whom or which key a change is about</extracomment>
        <translation>Concerne</translation>
    </message>
    <message>
        <source>No change is recorded for these.</source>
        <translation>Aucune modification n&apos;est enregistrée pour ces critères.</translation>
    </message>
    <message>
        <source>person added</source>
        <translation>personne ajoutée</translation>
    </message>
    <message>
        <source>person changed</source>
        <translation>personne modifiée</translation>
    </message>
    <message>
        <source>person deleted</source>
        <translation>personne supprimée</translation>
    </message>
    <message>
        <source>key added</source>
        <translation>clé ajoutée</translation>
    </message>
    <message>
        <source>key changed</source>
        <translation>clé modifiée</translation>
    </message>
    <message>
        <source>key deleted</source>
        <translation>clé supprimée</translation>
    </message>
    <message>
        <source>function added</source>
        <translation>accès ajouté</translation>
    </message>
    <message>
        <source>function changed</source>
        <translation>accès modifié</translation>
    </message>
    <message>
        <source>function deleted</source>
        <translation>accès supprimé</translation>
    </message>
    <message>
        <source>assignment issued</source>
        <translation>clé remise</translation>
    </message>
    <message>
        <source>assignment returned</source>
        <translation>clé restituée</translation>
    </message>
    <message>
        <source>assignment changed</source>
        <translation>attribution modifiée</translation>
    </message>
    <message>
        <source>assignment deleted</source>
        <translation>attribution supprimée</translation>
    </message>
    <message>
        <source>lost mark marked lost</source>
        <translation>déclarée perdue</translation>
    </message>
    <message>
        <source>lost mark marked stolen</source>
        <translation>déclarée volée</translation>
    </message>
    <message>
        <source>lost mark changed</source>
        <translation>déclaration de perte modifiée</translation>
    </message>
    <message>
        <source>lost mark deleted</source>
        <translation>déclaration de perte supprimée</translation>
    </message>
    <message>
        <source>preference set</source>
        <translation>préférence définie</translation>
    </message>
    <message>
        <source>preference changed</source>
        <translation>préférence modifiée</translation>
    </message>
    <message>
        <source>preference deleted</source>
        <translation>préférence supprimée</translation>
    </message>
    <message>
        <source>counter added</source>
        <translation>compteur ajouté</translation>
    </message>
    <message>
        <source>counter changed</source>
        <translation>compteur modifié</translation>
    </message>
    <message>
        <source>counter deleted</source>
        <translation>compteur supprimé</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>What was changed, and how</extracomment>
        <translation>Modification</translation>
    </message>
    <message>
        <source>due date set</source>
        <translation>date limite fixée</translation>
    </message>
    <message>
        <source>due date changed</source>
        <translation>date limite modifiée</translation>
    </message>
    <message>
        <source>due date deleted</source>
        <translation>date limite supprimée</translation>
    </message>
    <message>
        <source>e-mail address set</source>
        <translation>adresse électronique définie</translation>
    </message>
    <message>
        <source>e-mail address changed</source>
        <translation>adresse électronique modifiée</translation>
    </message>
    <message>
        <source>e-mail address deleted</source>
        <translation>adresse électronique supprimée</translation>
    </message>
    <message>
        <source>reminder sent</source>
        <translation>rappel envoyé</translation>
    </message>
    <message>
        <source>reminder changed</source>
        <translation>rappel modifié</translation>
    </message>
    <message>
        <source>reminder deleted</source>
        <translation>rappel supprimé</translation>
    </message>
</context>
<context>
    <name>HistorySentence</name>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Function number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Ouvre</translation>
    </message>
    <message>
        <source>Issue number</source>
        <translation>Numéro de remise</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Date de remise</translation>
    </message>
    <message>
        <source>Return date</source>
        <translation>Date de restitution</translation>
    </message>
    <message>
        <source>Lost or stolen</source>
        <extracomment>Whether a key was lost or stolen</extracomment>
        <translation>Perdue ou volée</translation>
    </message>
    <message>
        <source>Date lost</source>
        <translation>Date de perte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Next person number</source>
        <translation>Prochain numéro de personne</translation>
    </message>
    <message>
        <source>Next function number</source>
        <translation>Prochain numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Next issue number</source>
        <translation>Prochain numéro de remise</translation>
    </message>
    <message>
        <source>Receipt terms</source>
        <translation>Conditions du reçu</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A field of the register that holds no value</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>volée</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdue</translation>
    </message>
    <message>
        <source>%1 set to %2</source>
        <extracomment>%1 is a field&apos;s caption, %2 its new value</extracomment>
        <translation>%1 fixé à %2</translation>
    </message>
    <message>
        <source>%1 cleared (was %2)</source>
        <extracomment>%1 is a field&apos;s caption, %2 the value it held</extracomment>
        <translation>%1 effacé (était %2)</translation>
    </message>
    <message>
        <source>%1 changed from %2 to %3</source>
        <extracomment>%1 is a field&apos;s caption, %2 and %3 its values before and after</extracomment>
        <translation>%1 modifié de %2 en %3</translation>
    </message>
    <message>
        <source>Person %1 added</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Personne %1 ajoutée</translation>
    </message>
    <message>
        <source>Person %1 added (comments: %2)</source>
        <extracomment>%1 is a person&apos;s name, %2 the comments typed about them</extracomment>
        <translation>Personne %1 ajoutée (commentaires : %2)</translation>
    </message>
    <message>
        <source>Person %1 deleted</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Personne %1 supprimée</translation>
    </message>
    <message>
        <source>Key %1 added</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Clé %1 ajoutée</translation>
    </message>
    <message>
        <source>Key %1 deleted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Clé %1 supprimée</translation>
    </message>
    <message>
        <source>Key %1 now opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opens</extracomment>
        <translation>La clé %1 ouvre désormais %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens %2</source>
        <extracomment>%1 is a key&apos;s code, %2 a door, room or thing it opened</extracomment>
        <translation>La clé %1 n&apos;ouvre plus %2</translation>
    </message>
    <message>
        <source>What key %1 opens changed from %2 to %3</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 what it opened before and opens now</extracomment>
        <translation>Ce qu&apos;ouvre la clé %1 modifié de %2 en %3</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 what changed</extracomment>
        <translation>Clé %1 : %2</translation>
    </message>
    <message>
        <source>Key %1 issued to %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Clé %1 remise à %2 le %3</translation>
    </message>
    <message>
        <source>Key %1 returned by %2 on %3 (issued %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Clé %1 restituée par %2 le %3 (remise le %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Remise de la clé %1 à %2 supprimée (remise le %3)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2 deleted (issued %3, returned %4)</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Remise de la clé %1 à %2 supprimée (remise le %3, restituée le %4)</translation>
    </message>
    <message>
        <source>Issue of key %1 to %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Remise de la clé %1 à %2 : %3</translation>
    </message>
    <message>
        <source>Key %1 marked stolen from %2 on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Clé %1 déclarée volée à %2 le %3</translation>
    </message>
    <message>
        <source>Key %1 marked lost by %2 on %3</source>
        <translation>Clé %1 déclarée perdue par %2 le %3</translation>
    </message>
    <message>
        <source>Key %1 no longer marked stolen from %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Clé %1 n&apos;est plus déclarée volée à %2</translation>
    </message>
    <message>
        <source>Key %1 no longer marked lost by %2</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Clé %1 n&apos;est plus déclarée perdue par %2</translation>
    </message>
    <message>
        <source>Loss of key %1 by %2: %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 what changed</extracomment>
        <translation>Perte de la clé %1 par %2 : %3</translation>
    </message>
    <message>
        <source>Setting %1 removed</source>
        <extracomment>%1 is the name of a setting of the register</extracomment>
        <translation>Réglage %1 supprimé</translation>
    </message>
    <message>
        <source>Setting %1 set to %2</source>
        <extracomment>%1 is the name of a setting, %2 its value</extracomment>
        <translation>Réglage %1 fixé à %2</translation>
    </message>
    <message>
        <source>Setting %1 changed from %2 to %3</source>
        <extracomment>%1 is the name of a setting, %2 and %3 its values before and after</extracomment>
        <translation>Réglage %1 modifié de %2 en %3</translation>
    </message>
    <message>
        <source>Counters for new numbers set up</source>
        <extracomment>The numbers the register gives the next person, function and issue</extracomment>
        <translation>Compteurs des nouveaux numéros créés</translation>
    </message>
    <message>
        <source>person %1</source>
        <extracomment>%1 is a person&apos;s number</extracomment>
        <translation>personne %1</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>%1 is a person&apos;s name, %2 a key&apos;s code</extracomment>
        <translation>%1, clé %2</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>clé %1</translation>
    </message>
    <message>
        <source>Due back</source>
        <extracomment>The day a key must be back</extracomment>
        <translation>Date limite de restitution</translation>
    </message>
    <message>
        <source>Key %1 held by %2 due back on %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 a date</extracomment>
        <translation>Clé %1 détenue par %2 à restituer au plus tard le %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2 no longer due back on a set day</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name</extracomment>
        <translation>Clé %1 détenue par %2 n&apos;a plus de date limite de restitution</translation>
    </message>
    <message>
        <source>Key %1 held by %2 now due back on %4 instead of %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 and %4 dates</extracomment>
        <translation>Clé %1 détenue par %2 à restituer désormais au plus tard le %4 au lieu du %3</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>E-mail address of %1 set to %2</source>
        <extracomment>%1 is a person&apos;s name, %2 an e-mail address</extracomment>
        <translation>Adresse électronique de %1 fixée à %2</translation>
    </message>
    <message>
        <source>E-mail address of %1 removed</source>
        <extracomment>%1 is a person&apos;s name</extracomment>
        <translation>Adresse électronique de %1 supprimée</translation>
    </message>
    <message>
        <source>E-mail address of %1 changed from %2 to %3</source>
        <extracomment>%1 is a person&apos;s name, %2 and %3 e-mail addresses</extracomment>
        <translation>Adresse électronique de %1 modifiée de %2 en %3</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 sent by e-mail to %3 on %4</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 an e-mail address, %4 a date</extracomment>
        <translation>Rappel à %1 pour les clés %2 envoyé par courriel à %3 le %4</translation>
    </message>
    <message>
        <source>Reminder to %1 of keys %2 printed as a letter on %3</source>
        <extracomment>%1 is a person&apos;s name, %2 key codes, %3 a date</extracomment>
        <translation>Rappel à %1 pour les clés %2 imprimé sous forme de lettre le %3</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %2</source>
        <extracomment>%1 is a key&apos;s code, %2 how many copies of it were cut</extracomment>
        <translation>Exemplaires faits de la clé %1 : %2</translation>
    </message>
    <message>
        <source>Copies of key %1 no longer counted</source>
        <extracomment>%1 is a key&apos;s code</extracomment>
        <translation>Les exemplaires de la clé %1 ne sont plus comptés</translation>
    </message>
    <message>
        <source>Copies of key %1 cut: %3 instead of %2</source>
        <extracomment>%1 is a key&apos;s code, %2 and %3 how many copies of it were cut, before and after</extracomment>
        <translation>Exemplaires faits de la clé %1 : %3 au lieu de %2</translation>
    </message>
    <message>
        <source>Key %1 now opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opens everything of</extracomment>
        <translation>La clé %1 ouvre désormais tout ce qu’ouvre la clé %2</translation>
    </message>
    <message>
        <source>Key %1 no longer opens everything key %2 opens</source>
        <extracomment>%1 is a master key&apos;s code, %2 the code of a key it opened everything of</extracomment>
        <translation>La clé %1 n’ouvre plus tout ce qu’ouvre la clé %2</translation>
    </message>
    <message>
        <source>Key %1 held by %2 is copy No. %3</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>La clé %1 détenue par %2 est l’exemplaire n° %3</translation>
    </message>
    <message>
        <source>Key %1 held by %2: copy number %3 no longer recorded</source>
        <extracomment>%1 is a key and what it opens, %2 a person&apos;s name, %3 the number stamped on the copy</extracomment>
        <translation>Clé %1 détenue par %2 : le numéro d’exemplaire %3 n’est plus enregistré</translation>
    </message>
</context>
<context>
    <name>ImpactReport</name>
    <message>
        <source>Brasswick Report of What Losing %1 Costs</source>
        <translation>Rapport Brasswick de ce que coûte la perte de %1</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>%1 opens nothing recorded, itself or through keys it masters: no lock is known to need changing.</source>
        <translation>%1 n’ouvre rien d’enregistré, ni elle-même ni par les clés qu’elle commande : aucune serrure connue n’est à changer.</translation>
    </message>
    <message>
        <source>Locks to Change:</source>
        <translation>Serrures à changer :</translation>
    </message>
    <message>
        <source>Keys That Open Them:</source>
        <translation>Clés qui les ouvrent :</translation>
    </message>
    <message>
        <source>  (the key lost)</source>
        <extracomment>the key whose loss the report is about</extracomment>
        <translation>  (la clé perdue)</translation>
    </message>
    <message>
        <source>  (master key)</source>
        <translation>  (passe-partout)</translation>
    </message>
    <message>
        <source>No one holds one of them now.</source>
        <translation>Personne n’en détient une en ce moment.</translation>
    </message>
    <message>
        <source>People Who Hold Them Now:</source>
        <translation>Personnes qui les détiennent :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a person, and the keys they hold that must be replaced</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ImportRowsModel</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Line %1: %2 (duplicate: %3)</source>
        <translation>Ligne %1 : %2 (doublon : %3)</translation>
    </message>
    <message>
        <source>Line %1: %2 (not imported: %3)</source>
        <translation>Ligne %1 : %2 (non importée : %3)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>KeyAudits</name>
    <message>
        <source>Key audit %1, started %2</source>
        <extracomment>%1 is the audit&apos;s name, %2 the day it started</extracomment>
        <translation>Audit des clés %1, lancé le %2</translation>
    </message>
    <message>
        <source>seen</source>
        <translation>vue</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>non vue</translation>
    </message>
    <message>
        <source>reported lost</source>
        <translation>signalée perdue</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>pas encore vérifiée</translation>
    </message>
    <message>
        <source>Audit %1 is closed: what it found stays as it is.</source>
        <translation>L&apos;audit %1 est clôturé : ce qu&apos;il a constaté reste tel quel.</translation>
    </message>
    <message>
        <source>There is no audit %1.</source>
        <translation>L&apos;audit %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Audit %1 does not cover that: a key out when it started, or a key code of the register with a count of 0 or more.</source>
        <translation>L&apos;audit %1 ne couvre pas cela : il couvre une clé sortie à son lancement, ou un code de clé du registre avec un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Détenteur : %1</translation>
    </message>
    <message>
        <source>Please confirm that you hold each of these keys, and sign below.</source>
        <translation>Veuillez confirmer que vous détenez chacune de ces clés, et signer ci-dessous.</translation>
    </message>
    <message>
        <source>Signed: %1   Date: %2</source>
        <extracomment>%1 and %2 are lines to write on</extracomment>
        <translation>Signature : %1   Date : %2</translation>
    </message>
    <message>
        <source>%1 keys out: %2 seen, %3 not seen, %4 reported lost, %5 back since, %6 not checked.</source>
        <translation>%1 clés sorties : %2 vues, %3 non vues, %4 signalées perdues, %5 restituées depuis, %6 non vérifiées.</translation>
    </message>
    <message>
        <source>Closed on %1.</source>
        <translation>Clôturé le %1.</translation>
    </message>
    <message>
        <source>Still open.</source>
        <translation>Encore ouvert.</translation>
    </message>
    <message>
        <source>Every key out was confirmed.</source>
        <translation>Toutes les clés sorties ont été confirmées.</translation>
    </message>
    <message>
        <source>Copies in the cabinet:</source>
        <translation>Exemplaires dans l&apos;armoire :</translation>
    </message>
</context>
<context>
    <name>KeyTags</name>
    <message>
        <source>The barcode library could not start.</source>
        <translation>La bibliothèque de codes-barres n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The key code %1 cannot be drawn as %2: %3</source>
        <translation>Le code de clé %1 ne peut pas être dessiné en %2 : %3</translation>
    </message>
    <message>
        <source>a QR code</source>
        <translation>code QR</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>A4, 3 by 8 labels of 70 by 37 mm</source>
        <translation>A4, 3 sur 8 étiquettes de 70 sur 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 by 7 labels of 99.1 by 38.1 mm</source>
        <translation>A4, 2 sur 7 étiquettes de 99,1 sur 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 by 10 labels of 2 5/8 by 1 inch</source>
        <translation>Lettre, 3 sur 10 étiquettes de 2 5/8 sur 1 pouce</translation>
    </message>
    <message>
        <source>Letter, 2 by 10 labels of 4 by 1 inch</source>
        <translation>Lettre, 2 sur 10 étiquettes de 4 sur 1 pouce</translation>
    </message>
    <message>
        <source>Key tags</source>
        <translation>Étiquettes de clés</translation>
    </message>
    <message>
        <source>The tags could not be drawn.</source>
        <translation>Les étiquettes n’ont pas pu être dessinées.</translation>
    </message>
</context>
<context>
    <name>LockWait</name>
    <message>
        <source>--wait needs a number of seconds from 0 to %1.</source>
        <translation>--wait demande un nombre de secondes de 0 à %1.</translation>
    </message>
    <message>
        <source>--wait is given twice.</source>
        <translation>--wait est donné deux fois.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy of the program that has the register to itself (after a repair) to close it; it is still open there. Try again later, or give a longer --wait.</source>
        <translation>attente de %1 s pour qu&apos;une autre copie du programme, qui dispose seule du registre (après une réparation), le ferme ; il y est toujours ouvert. Réessayez plus tard, ou indiquez un --wait plus long.</translation>
    </message>
    <message>
        <source>another copy&apos;s lock on the register got in the way of this command after it had begun (%1). Try again.</source>
        <extracomment>%1 is the database&apos;s own message</extracomment>
        <translation>le verrou d&apos;une autre copie sur le registre a gêné cette commande après son démarrage (%1). Réessayez.</translation>
    </message>
    <message>
        <source>waited %1 s for another copy&apos;s lock on the register (a write in progress, or sqlite3 or psql holding a transaction open) to be released; it is still held. Try again later, or give a longer --wait.</source>
        <translation>attente de %1 s pour que soit libéré le verrou d&apos;une autre copie sur le registre (une écriture en cours, ou sqlite3 ou psql gardant une transaction ouverte) ; il est toujours tenu. Réessayez plus tard, ou indiquez un --wait plus long.</translation>
    </message>
    <message>
        <source>waited %1 s for the register&apos;s server to take connections again; it still does not. Try again later, or give a longer --wait. %2</source>
        <extracomment>%2 is the error, which names the server</extracomment>
        <translation>attente de %1 s pour que le serveur du registre accepte de nouveau les connexions ; il ne les accepte toujours pas. Réessayez plus tard, ou indiquez un --wait plus long. %2</translation>
    </message>
</context>
<context>
    <name>LostKeysReport</name>
    <message>
        <source>Brasswick Report of Lost and Stolen Keys</source>
        <translation>Rapport Brasswick : clés perdues et volées</translation>
    </message>
    <message>
        <source>No key is marked lost or stolen.</source>
        <translation>Aucune clé n&apos;est déclarée perdue ou volée.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>When the key went missing</extracomment>
        <translation>Disparition</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The person the key went missing from</extracomment>
        <translation>Détenteur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What the key opens</extracomment>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Still Held By</source>
        <translation>Encore détenue par</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>%1   %2   from %3</source>
        <translation>%1   %2   détenteur : %3</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Opens:</source>
        <extracomment>Followed by the list of what the key opens</extracomment>
        <translation>Accès :</translation>
    </message>
    <message>
        <source>No one else holds this key.</source>
        <translation>Personne d&apos;autre ne détient cette clé.</translation>
    </message>
    <message>
        <source>Still held by:</source>
        <translation>Encore détenue par :</translation>
    </message>
    <message>
        <source>%1 No. %2</source>
        <extracomment>a key code and the number stamped on the copy that went missing</extracomment>
        <translation>%1 n° %2</translation>
    </message>
</context>
<context>
    <name>LostMark</name>
    <message>
        <source>Lost</source>
        <extracomment>a key marked as lost</extracomment>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Stolen</source>
        <extracomment>a key marked as stolen</extracomment>
        <translation>Volée</translation>
    </message>
</context>
<context>
    <name>MailSender</name>
    <message>
        <source>The mail library could not start.</source>
        <translation>La bibliothèque de messagerie n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The mail server %1 did not take the message: %2</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas accepté le message : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address.</source>
        <translation>« %1 » n&apos;est pas une adresse électronique.</translation>
    </message>
</context>
<context>
    <name>MailSettings</name>
    <message>
        <source>&apos;%1&apos; is not the name of a mail server.</source>
        <translation>« %1 » n&apos;est pas le nom d&apos;un serveur de messagerie.</translation>
    </message>
    <message>
        <source>%1 is not a port: give 1 to 65535.</source>
        <translation>%1 n&apos;est pas un port : indiquez 1 à 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address to send from.</source>
        <translation>« %1 » n&apos;est pas une adresse électronique utilisable comme expéditeur.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Le nom d&apos;utilisateur contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The file does not hold a certificate in PEM form (&quot;-----BEGIN CERTIFICATE-----&quot;).</source>
        <translation>Le fichier ne contient pas de certificat au format PEM (« -----BEGIN CERTIFICATE----- »).</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Register...</source>
        <translation>&amp;Nouveau registre...</translation>
    </message>
    <message>
        <source>&amp;Open Register...</source>
        <translation>&amp;Ouvrir un registre...</translation>
    </message>
    <message>
        <source>&amp;Recent Registers</source>
        <translation>Registres &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;People from CSV...</source>
        <translation>&amp;Personnes depuis un CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open from CSV...</source>
        <translation>&amp;Clés et accès depuis un CSV...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;People to CSV...</source>
        <translation>&amp;Personnes vers un CSV...</translation>
    </message>
    <message>
        <source>&amp;Keys and What They Open to CSV...</source>
        <translation>&amp;Clés et accès vers un CSV...</translation>
    </message>
    <message>
        <source>&amp;Assignments to CSV...</source>
        <translation>&amp;Attributions vers un CSV...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Clés</translation>
    </message>
    <message>
        <source>&amp;Maintain Keys</source>
        <translation>&amp;Gérer les clés</translation>
    </message>
    <message>
        <source>&amp;Find Key by Function</source>
        <translation>&amp;Trouver une clé par accès</translation>
    </message>
    <message>
        <source>&amp;Print Receipt for the Selected Key</source>
        <translation>&amp;Imprimer le reçu de la clé sélectionnée</translation>
    </message>
    <message>
        <source>Receipt &amp;Terms...</source>
        <translation>&amp;Conditions du reçu...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>Ta&amp;ble Format</source>
        <translation>Format ta&amp;bleau</translation>
    </message>
    <message>
        <source>&amp;List Format</source>
        <translation>Format &amp;liste</translation>
    </message>
    <message>
        <source>Sa&amp;ve to File</source>
        <translation>Enre&amp;gistrer dans un fichier</translation>
    </message>
    <message>
        <source>Include &amp;Issue Dates</source>
        <translation>Inclure les &amp;dates de remise</translation>
    </message>
    <message>
        <source>Include &amp;Returned Keys</source>
        <translation>Inclure les clés res&amp;tituées</translation>
    </message>
    <message>
        <source>&amp;Keys &amp;&amp; Functions</source>
        <translation>&amp;Clés et accès</translation>
    </message>
    <message>
        <source>Keys &amp;&amp; F&amp;unctions &amp;&amp; People</source>
        <translation>Clés, accès et &amp;personnes</translation>
    </message>
    <message>
        <source>&amp;People &amp;&amp; Keys</source>
        <translation>Perso&amp;nnes et clés</translation>
    </message>
    <message>
        <source>Pe&amp;ople &amp;&amp; Keys &amp;&amp; Functions</source>
        <translation>Pers&amp;onnes, clés et accès</translation>
    </message>
    <message>
        <source>People &amp;&amp; Keys &amp;&amp; Functions &amp;&amp; Comme&amp;nts</source>
        <translation>Personnes, clés, accès et co&amp;mmentaires</translation>
    </message>
    <message>
        <source>&amp;Functions &amp;&amp; Keys</source>
        <translation>&amp;Accès et clés</translation>
    </message>
    <message>
        <source>Functions &amp;&amp; Keys &amp;&amp; P&amp;eople</source>
        <translation>Accès, clés et personn&amp;es</translation>
    </message>
    <message>
        <source>Keys Out &amp;Too Long...</source>
        <translation>Clés en &amp;retard...</translation>
    </message>
    <message>
        <source>Lost and &amp;Stolen Keys</source>
        <translation>Clés perdues et &amp;volées</translation>
    </message>
    <message>
        <source>&amp;History of This Person</source>
        <translation>&amp;Historique de cette personne</translation>
    </message>
    <message>
        <source>History of &amp;Changes...</source>
        <translation>Historique des mod&amp;ifications...</translation>
    </message>
    <message>
        <source>Custo&amp;m Reports</source>
        <translation>Rapports per&amp;sonnalisés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Sommaire	F1</translation>
    </message>
    <message>
        <source>&amp;Search for Help on...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Utilisation de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Brasswick</source>
        <translation>À &amp;propos de Brasswick</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Return All Keys of This Person...</source>
        <translation>&amp;Restituer toutes les clés de cette personne...</translation>
    </message>
    <message>
        <source>Mark a Key &amp;Lost or Stolen...</source>
        <translation>Déclarer une clé &amp;perdue ou volée...</translation>
    </message>
    <message>
        <source>&amp;People and Their Keys...</source>
        <translation>&amp;Personnes et leurs clés...</translation>
    </message>
    <message>
        <source>Peoples &amp;Names...</source>
        <translation>&amp;Noms des personnes...</translation>
    </message>
    <message>
        <source>&amp;Keys and Functions...</source>
        <translation>&amp;Clés et accès...</translation>
    </message>
    <message>
        <source>Change &amp;Due Date...</source>
        <translation>Modifier la &amp;date limite...</translation>
    </message>
    <message>
        <source>Keys Over&amp;due</source>
        <translation>Clés non restit&amp;uées à temps</translation>
    </message>
    <message>
        <source>Send Remi&amp;nders...</source>
        <translation>&amp;Envoyer des rappels...</translation>
    </message>
    <message>
        <source>Key &amp;Audit...</source>
        <translation>&amp;Audit des clés...</translation>
    </message>
    <message>
        <source>Keys in the C&amp;abinet</source>
        <translation>E&amp;xemplaires dans l’armoire</translation>
    </message>
    <message>
        <source>Print Key Ta&amp;gs...</source>
        <translation>Imprimer des étiq&amp;uettes de clés...</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>OfficeOverview</name>
    <message>
        <source>Key office overview, %1</source>
        <translation>Vue d&apos;ensemble du bureau des clés, %1</translation>
    </message>
    <message>
        <source>Keys out now: %1</source>
        <translation>Clés sorties en ce moment : %1</translation>
    </message>
    <message>
        <source>Keys overdue: %1</source>
        <translation>Clés non restituées à temps : %1</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year: %1</source>
        <translation>Clés perdues ou volées cette année : %1</translation>
    </message>
    <message>
        <source>People holding keys: %1</source>
        <translation>Personnes détenant des clés : %1</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Remises</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Restituées</translation>
    </message>
    <message>
        <source>Out at the end</source>
        <translation>Sorties en fin de mois</translation>
    </message>
    <message>
        <source>Keys most often out in the last 12 months:</source>
        <translation>Clés le plus souvent remises au cours des 12 derniers mois :</translation>
    </message>
    <message>
        <source>  none issued</source>
        <translation>  aucune remise</translation>
    </message>
    <message>
        <source>  %1: issued once</source>
        <translation>  %1 : remise une fois</translation>
    </message>
    <message>
        <source>  %1: issued %2 times</source>
        <translation>  %1 : remise %2 fois</translation>
    </message>
</context>
<context>
    <name>OverdueReport</name>
    <message>
        <source>Brasswick Report of Keys Out More Than %1 Days</source>
        <translation>Rapport Brasswick : clés sorties depuis plus de %1 jours</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 day ago.</source>
        <translation>Aucune clé encore sortie n&apos;a été remise il y a plus de %1 jour.</translation>
    </message>
    <message>
        <source>No key still out was issued more than %1 days ago.</source>
        <translation>Aucune clé encore sortie n&apos;a été remise il y a plus de %1 jours.</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 day out</source>
        <translation>%1   %2   Remise : %3   sortie depuis %4 jour</translation>
    </message>
    <message>
        <source>%1   %2   Issued: %3   %4 days out</source>
        <translation>%1   %2   Remise : %3   sortie depuis %4 jours</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue</source>
        <translation>Rapport Brasswick : clés non restituées à temps</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys Overdue or Due Within %1 Days</source>
        <translation>Rapport Brasswick : clés non restituées à temps ou à restituer dans les %1 jours</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>The day a key is due back</extracomment>
        <translation>Date limite</translation>
    </message>
    <message>
        <source>Days Late</source>
        <extracomment>How many days after its due date a key is still out</extracomment>
        <translation>Jours de retard</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3</source>
        <translation>%1   %2   Date limite : %3</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 day late</source>
        <translation>%1   %2   Date limite : %3   %4 jour de retard</translation>
    </message>
    <message>
        <source>%1   %2   Due: %3   %4 days late</source>
        <translation>%1   %2   Date limite : %3   %4 jours de retard</translation>
    </message>
    <message>
        <source>No key still out is overdue or due within %1 days.</source>
        <translation>Aucune clé encore sortie n&apos;a dépassé sa date limite ni n&apos;est à restituer dans les %1 jours.</translation>
    </message>
    <message>
        <source>No key still out is overdue.</source>
        <translation>Aucune clé encore sortie n&apos;a dépassé sa date limite.</translation>
    </message>
</context>
<context>
    <name>OverviewCommand</name>
    <message>
        <source>--format needs text or csv.</source>
        <translation>--format demande text ou csv.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indiquez le dossier de données qui contient le registre.</translation>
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
      le bureau des clés en un coup d&apos;œil : clés sorties, clés non
      restituées à temps, clés perdues ou volées cette année, personnes
      détenant des clés, clés remises et restituées au cours de chacun des
      12 derniers mois avec les clés sorties à la fin de chaque mois, et les
      10 clés le plus souvent remises sur cette période ; csv donne un seul
      tableau (Figure,Of,Value)
</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Brasswick report</source>
        <translation>Rapport Brasswick</translation>
    </message>
    <message>
        <source>The pages could not be drawn.</source>
        <translation>Les pages n&apos;ont pas pu être dessinées.</translation>
    </message>
</context>
<context>
    <name>PeopleSearch</name>
    <message>
        <source>ID %1</source>
        <translation>N° %1</translation>
    </message>
</context>
<context>
    <name>PgConnection</name>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost (%2). Check the network, then try again.</source>
        <translation>Erreur de disque ou de réseau : la connexion au registre sur %1 a été perdue (%2). Vérifiez le réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Les modifications demandées n&apos;ont pas abouti, car elles créeraient des doublons dans l&apos;index ou la clé primaire.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Mise à jour impossible ; le registre est verrouillé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>The register&apos;s server on %1 cancelled the work (%2).</source>
        <translation>Le serveur du registre sur %1 a annulé le travail (%2).</translation>
    </message>
    <message>
        <source>You do not have permission to do this on the register on %1: %2</source>
        <translation>Vous n&apos;avez pas le droit de faire cela sur le registre sur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Mise à jour impossible. Le registre est en lecture seule.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Erreur dans la requête : %1</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Erreur de disque ou de réseau : %1</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>where the server runs, when it runs on this desk&apos;s own computer</extracomment>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the database, %2 the server&apos;s host, as in &quot;keys on db.example.org&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 is the user, %2 the database and server, as in &quot;clerk for keys on db.example.org&quot;</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1. The password goes in ~/.pgpass or PGPASSWORD, or is typed when asked.</source>
        <translation>Le serveur a refusé la connexion au registre : %1. Le mot de passe se met dans ~/.pgpass ou PGPASSWORD, ou se saisit quand il est demandé.</translation>
    </message>
    <message>
        <source>The server refused the connection to the register: %1.</source>
        <translation>Le serveur a refusé la connexion au registre : %1.</translation>
    </message>
    <message>
        <source>Could not find the register&apos;s database: %1</source>
        <translation>Base de données du registre introuvable : %1</translation>
    </message>
    <message>
        <source>Disk or network error: could not reach the register&apos;s server (%1).</source>
        <translation>Erreur de disque ou de réseau : impossible de joindre le serveur du registre (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s password for %1 could not be made: %2</source>
        <translation>Le mot de passe du serveur pour %1 n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Le registre a été fermé.</translation>
    </message>
    <message>
        <source>Disk or network error: the connection to the register on %1 was lost while a change was being saved, so it may or may not have been saved. Look at the register again before you repeat it.</source>
        <translation>Erreur de disque ou de réseau : la connexion au registre sur %1 a été perdue pendant l&apos;enregistrement d&apos;une modification, qui a donc pu être enregistrée ou non. Consultez de nouveau le registre avant de la refaire.</translation>
    </message>
    <message>
        <source>The register&apos;s server is reached over TLS and its certificate checked (sslmode=%1), but the root certificate to check it with is not there: %2. Put the certificate of the authority that signed the server&apos;s certificate in that file, or name the file with sslrootcert= in the server line of brasswick.conf.</source>
        <translation>Le serveur du registre est joint via TLS et son certificat est vérifié (sslmode=%1), mais le certificat racine servant à le vérifier est absent : %2. Placez dans ce fichier le certificat de l&apos;autorité qui a signé le certificat du serveur, ou indiquez le fichier avec sslrootcert= dans la ligne « server= » de brasswick.conf.</translation>
    </message>
    <message>
        <source>Disk or network error: the register&apos;s servers answer, but none of them takes changes now: they are standbys, and no primary is there (one may be taking over). Try again in a moment. (%1)</source>
        <translation>Erreur de disque ou de réseau : les serveurs du registre répondent, mais aucun d&apos;eux n&apos;accepte de modifications pour l&apos;instant : ce sont des serveurs de secours, et aucun serveur principal n&apos;est là (l&apos;un d&apos;eux prend peut-être le relais). Réessayez dans un instant. (%1)</translation>
    </message>
</context>
<context>
    <name>ReceiptReport</name>
    <message>
        <source>Key: %1</source>
        <translation>Clé : %1</translation>
    </message>
    <message>
        <source>Opens: (nothing recorded)</source>
        <translation>Accès : (aucun enregistré)</translation>
    </message>
    <message>
        <source>Opens:</source>
        <translation>Accès :</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Date de remise : %1</translation>
    </message>
    <message>
        <source>(no date recorded)</source>
        <translation>(aucune date enregistrée)</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Date de restitution : %1</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the key office</source>
        <translation>Reçu de restitution de clé : exemplaire du bureau des clés</translation>
    </message>
    <message>
        <source>Key Return Receipt: copy for the holder</source>
        <translation>Reçu de restitution de clé : exemplaire du détenteur</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the key office</source>
        <translation>Reçu de remise de clé : exemplaire du bureau des clés</translation>
    </message>
    <message>
        <source>Key Receipt: copy for the holder</source>
        <translation>Reçu de remise de clé : exemplaire du détenteur</translation>
    </message>
    <message>
        <source>Holder: %1</source>
        <translation>Détenteur : %1</translation>
    </message>
    <message>
        <source>Returned by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Restituée par le détenteur : %1   Date : %2</translation>
    </message>
    <message>
        <source>Received by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Reçue par : %1   Date : %2</translation>
    </message>
    <message>
        <source>Received by the holder: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Reçue par le détenteur : %1   Date : %2</translation>
    </message>
    <message>
        <source>Issued by: %1   Date: %2</source>
        <extracomment>%1 is a line to sign on, %2 a line to write the date on</extracomment>
        <translation>Remise par : %1   Date : %2</translation>
    </message>
    <message>
        <source>Brasswick Key Return Receipt</source>
        <translation>Reçu de restitution de clé Brasswick</translation>
    </message>
    <message>
        <source>Brasswick Key Receipt</source>
        <translation>Reçu de remise de clé Brasswick</translation>
    </message>
    <message>
        <source>Page %d of %n</source>
        <extracomment>%d is the page number, %n the number of pages</extracomment>
        <translation>Page %d sur %n</translation>
    </message>
    <message>
        <source>cut here</source>
        <translation>découper ici</translation>
    </message>
    <message>
        <source>Due back: %1</source>
        <extracomment>the day the holder must bring the key back</extracomment>
        <translation>Date limite de restitution : %1</translation>
    </message>
    <message>
        <source>Key: %1, copy No. %2</source>
        <extracomment>a key code and the number stamped on this copy of it</extracomment>
        <translation>Clé : %1, exemplaire n° %2</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>&amp;Add Another</source>
        <translation>Un a&amp;utre</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>No&amp;uveau</translation>
    </message>
</context>
<context>
    <name>Recordset</name>
    <message>
        <source>This record has been deleted by another user.</source>
        <translation>Cet enregistrement a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>The recordset has been closed.</source>
        <translation>Le jeu d&apos;enregistrements a été fermé.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>La table « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>Aucun enregistrement courant.</translation>
    </message>
    <message>
        <source>Cannot update. The recordset is read-only.</source>
        <translation>Mise à jour impossible. Le jeu d&apos;enregistrements est en lecture seule.</translation>
    </message>
    <message>
        <source>Another user changed this record while you were editing it, so your change was not saved. Save again to replace their change, or cancel to see it.</source>
        <translation>Un autre utilisateur a modifié cet enregistrement pendant que vous le modifiiez, votre modification n&apos;a donc pas été enregistrée. Enregistrez de nouveau pour remplacer sa modification, ou annulez pour la voir.</translation>
    </message>
</context>
<context>
    <name>RegisterRoles</name>
    <message>
        <source>Your role, %1, may not add or change people.</source>
        <translation>Votre rôle (%1) ne permet pas d&apos;ajouter ni de modifier des personnes.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete people.</source>
        <translation>Votre rôle (%1) ne permet pas de supprimer des personnes.</translation>
    </message>
    <message>
        <source>Your role, %1, may not issue or return keys.</source>
        <translation>Votre rôle (%1) ne permet pas de remettre ni de restituer des clés.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete key assignments.</source>
        <translation>Votre rôle (%1) ne permet pas de supprimer des attributions de clés.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the key catalogue.</source>
        <translation>Votre rôle (%1) ne permet pas de modifier le catalogue des clés.</translation>
    </message>
    <message>
        <source>Your role, %1, may not import people or keys.</source>
        <translation>Votre rôle (%1) ne permet pas d&apos;importer des personnes ni des clés.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change the receipt terms.</source>
        <translation>Votre rôle (%1) ne permet pas de modifier les conditions du reçu.</translation>
    </message>
    <message>
        <source>Your role, %1, may not see the history of changes or back up the register.</source>
        <translation>Votre rôle (%1) ne permet pas de consulter l&apos;historique des modifications ni de sauvegarder le registre.</translation>
    </message>
    <message>
        <source>people</source>
        <translation>les personnes</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>les clés</translation>
    </message>
    <message>
        <source>what keys open</source>
        <translation>les accès des clés</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>les attributions de clés</translation>
    </message>
    <message>
        <source>lost or stolen marks</source>
        <translation>les déclarations de perte ou de vol</translation>
    </message>
    <message>
        <source>the receipt terms and other settings</source>
        <translation>les conditions du reçu et les autres paramètres</translation>
    </message>
    <message>
        <source>the register&apos;s counters</source>
        <translation>les compteurs du registre</translation>
    </message>
    <message>
        <source>the history of changes</source>
        <translation>l&apos;historique des modifications</translation>
    </message>
    <message>
        <source>the register&apos;s version</source>
        <translation>la version du registre</translation>
    </message>
    <message>
        <source>this part of the register</source>
        <translation>cette partie du registre</translation>
    </message>
    <message>
        <source>owner of the register</source>
        <translation>propriétaire du registre</translation>
    </message>
    <message>
        <source>key administrator</source>
        <translation>administrateur des clés</translation>
    </message>
    <message>
        <source>key clerk</source>
        <translation>préposé aux clés</translation>
    </message>
    <message>
        <source>auditor</source>
        <extracomment>the register&apos;s role</extracomment>
        <translation>auditeur</translation>
    </message>
    <message>
        <source>none on this register</source>
        <translation>aucun sur ce registre</translation>
    </message>
    <message>
        <source>You have no role on this register. Ask its administrator to give you one (key clerk, key administrator or auditor).</source>
        <translation>Vous n&apos;avez aucun rôle sur ce registre. Demandez à son administrateur de vous en attribuer un (préposé aux clés, administrateur des clés ou auditeur).</translation>
    </message>
    <message>
        <source>Your role, %1, may not add %2.</source>
        <extracomment>%1 is the role, %2 what the role may not add to, such as &quot;key assignments&quot;</extracomment>
        <translation>Votre rôle (%1) ne permet aucun ajout dans %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not delete %2.</source>
        <extracomment>%1 is the role, %2 what the role may not delete, such as &quot;key assignments&quot;</extracomment>
        <translation>Votre rôle (%1) ne permet pas de supprimer %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not read %2.</source>
        <extracomment>%1 is the role, %2 what the role may not read, such as &quot;the history of changes&quot;</extracomment>
        <translation>Votre rôle (%1) ne permet pas de consulter %2.</translation>
    </message>
    <message>
        <source>Your role, %1, may not change %2.</source>
        <extracomment>%1 is the role, %2 what the role may not change, such as &quot;people&quot;</extracomment>
        <translation>Votre rôle (%1) ne permet pas de modifier %2.</translation>
    </message>
    <message>
        <source>the days keys are due back</source>
        <translation>les dates limites de restitution des clés</translation>
    </message>
    <message>
        <source>people&apos;s e-mail addresses</source>
        <translation>les adresses électroniques des personnes</translation>
    </message>
    <message>
        <source>the reminders sent</source>
        <translation>les rappels envoyés</translation>
    </message>
    <message>
        <source>Your role, %1, may not start key audits.</source>
        <translation>Votre rôle (%1) ne permet pas de lancer des audits de clés.</translation>
    </message>
    <message>
        <source>Your role, %1, may not record what an audit found.</source>
        <translation>Votre rôle (%1) ne permet pas d&apos;enregistrer ce qu&apos;un audit a constaté.</translation>
    </message>
    <message>
        <source>Your role, %1, may not close key audits.</source>
        <translation>Votre rôle (%1) ne permet pas de clôturer des audits de clés.</translation>
    </message>
    <message>
        <source>key audits</source>
        <translation>les audits de clés</translation>
    </message>
    <message>
        <source>what key audits found</source>
        <translation>les constats des audits de clés</translation>
    </message>
    <message>
        <source>how many copies of keys were cut</source>
        <translation>le nombre d’exemplaires de clés faits</translation>
    </message>
    <message>
        <source>master keys</source>
        <translation>les passe-partout</translation>
    </message>
    <message>
        <source>the numbers of copies handed out</source>
        <translation>les numéros des exemplaires remis</translation>
    </message>
</context>
<context>
    <name>RegisterSchema</name>
    <message>
        <source>%1: the row counts differ</source>
        <translation>%1 : les nombres de lignes diffèrent</translation>
    </message>
    <message>
        <source>%1: row %2 differs</source>
        <translation>%1 : la ligne %2 diffère</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; it has not been changed.</source>
        <translation>« %1 » existe déjà ; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Could not create &apos;%1&apos;.</source>
        <translation>Impossible de créer « %1 ».</translation>
    </message>
    <message>
        <source>Not a Brasswick register: missing table %1</source>
        <translation>Ce n&apos;est pas un registre Brasswick : table %1 manquante</translation>
    </message>
    <message>
        <source>Settings holds %1 rows instead of one.</source>
        <translation>Settings contient %1 lignes au lieu d&apos;une.</translation>
    </message>
    <message>
        <source>Counter %1 is %2 but %3 already uses %4.</source>
        <translation>Le compteur %1 vaut %2, mais %3 utilise déjà %4.</translation>
    </message>
    <message>
        <source>%1 assignment of a person who does not exist: %2</source>
        <translation>%1 attribution d&apos;une personne qui n&apos;existe pas : %2</translation>
    </message>
    <message>
        <source>%1 assignment of a key that does not exist: %2</source>
        <translation>%1 attribution d&apos;une clé qui n&apos;existe pas : %2</translation>
    </message>
    <message>
        <source>%1 function of a key that does not exist: %2</source>
        <translation>%1 accès d&apos;une clé qui n&apos;existe pas : %2</translation>
    </message>
    <message>
        <source>%1 key code that is empty, too long or holds a double quote: %2</source>
        <translation>%1 code de clé vide, trop long ou contenant un guillemet double : %2</translation>
    </message>
    <message>
        <source>%1 person without a name or with a name over 40 characters: %2</source>
        <translation>%1 personne sans nom ou avec un nom de plus de 40 caractères : %2</translation>
    </message>
    <message>
        <source>%1 function description over 75 characters: %2</source>
        <translation>%1 description d&apos;accès de plus de 75 caractères : %2</translation>
    </message>
    <message>
        <source>%1 assignment with a date that is not a date: %2</source>
        <translation>%1 attribution avec une date qui n&apos;est pas une date : %2</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Fichier « %1 » introuvable.</translation>
    </message>
    <message>
        <source>A journal left by an interrupted write lies beside the register; it needs recovery by a program that may write to it (open it once with Brasswick).</source>
        <translation>Un journal laissé par une écriture interrompue se trouve à côté du registre ; il doit être récupéré par un programme autorisé à y écrire (ouvrez-le une fois avec Brasswick).</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <extracomment>%1 is SQLite&apos;s own account of the damage</extracomment>
        <translation>Endommagé : %1</translation>
    </message>
</context>
<context>
    <name>RegisterSummary</name>
    <message>
        <source>%1 person</source>
        <translation>%1 personne</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 personne</numerusform>
            <numerusform>%1 personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>%1 clé</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys</source>
        <translation>
            <numerusform>%1 clé</numerusform>
            <numerusform>%1 clés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 key out</source>
        <translation>%1 clé sortie</translation>
    </message>
    <message numerus="yes">
        <source>%1 keys out</source>
        <translation>
            <numerusform>%1 clé sortie</numerusform>
            <numerusform>%1 clés sorties</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemindCommand</name>
    <message>
        <source>--within needs a number of days from 0 to %1.</source>
        <translation>--within demande un nombre de jours de 0 à %1.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indiquez le dossier de données qui contient le registre.</translation>
    </message>
    <message>
        <source>Give --send, --pdf FILE or --dry-run.</source>
        <translation>Indiquez --send, --pdf FILE ou --dry-run.</translation>
    </message>
    <message>
        <source>%1 was reminded today already; --again reminds them once more.</source>
        <translation>%1 a déjà reçu un rappel aujourd&apos;hui ; --again lui en envoie un de plus.</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1 : par lettre : %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt; : par courriel : %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Personne ne détient de clé pour laquelle envoyer un rappel.</translation>
    </message>
    <message>
        <source>no mail server is set: set one with brasswick-admin mail-server DIR HOST --sender ADDRESS.</source>
        <translation>aucun serveur de messagerie n&apos;est défini : définissez-en un avec brasswick-admin mail-server DIR HOST --sender ADDRESS.</translation>
    </message>
    <message>
        <source>no password for %1 on %2: put it in ~/.netrc, or run the command at a terminal.</source>
        <translation>aucun mot de passe pour %1 sur %2 : mettez-le dans ~/.netrc, ou lancez la commande dans un terminal.</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: not sent: %3</source>
        <translation>%1 &lt;%2&gt; : non envoyé : %3</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: sent: %3</source>
        <translation>%1 &lt;%2&gt; : envoyé : %3</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1: letter: %2</source>
        <translation>%1 : lettre : %2</translation>
    </message>
    <message>
        <source>%1: no e-mail address; needs a letter (--pdf): %2</source>
        <translation>%1 : pas d&apos;adresse électronique ; une lettre est nécessaire (--pdf) : %2</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a port: give 1 to 65535.</source>
        <translation>« %1 » n&apos;est pas un port : indiquez 1 à 65535.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a kind of security: give starttls, tls or none.</source>
        <translation>« %1 » n&apos;est pas un type de sécurité : indiquez starttls, tls ou none.</translation>
    </message>
    <message>
        <source>No mail server is set.</source>
        <translation>Aucun serveur de messagerie n&apos;est défini.</translation>
    </message>
    <message>
        <source>%1 port %2 (%3), from %4</source>
        <translation>%1 port %2 (%3), expéditeur %4</translation>
    </message>
    <message>
        <source>, user %1</source>
        <translation>, utilisateur %1</translation>
    </message>
    <message>
        <source>--sender needs the address reminders are sent from.</source>
        <translation>--sender demande l&apos;adresse depuis laquelle les rappels sont envoyés.</translation>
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
      un rappel par personne pour toutes les clés qu&apos;elle détient dont la
      date limite est dépassée (ou, avec --within, à restituer dans les DAYS
      jours), avec le texte défini dans le programme
      (Clés &gt; Envoyer des rappels) :
      --send         l&apos;envoie par courriel à chaque personne qui a une
                     adresse, via le serveur de messagerie défini avec
                     mail-server ; le mot de passe de l&apos;identifiant vient
                     de ~/.netrc ou d&apos;une invite
      --pdf FILE     des lettres, d&apos;une page ou plus chacune, pour les
                     personnes sans adresse
      --dry-run      indique qui recevrait un rappel de quoi, et comment ;
                     rien n&apos;est envoyé ni enregistré
      --again        envoie aussi un rappel aux personnes qui en ont déjà reçu
                     un aujourd&apos;hui
      Chaque rappel envoyé ou imprimé est enregistré dans l&apos;historique. Un
      message refusé par le serveur est signalé sur la sortie d&apos;erreur
      standard et n&apos;est pas enregistré, et le code de sortie de la
      commande est 1.
  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]
                         [--security starttls|tls|none] [--user NAME]]
                         [--certificate FILE|none]
      affiche, ou définit, le serveur de messagerie par lequel les rappels
      sont envoyés (port 587 avec STARTTLS par défaut, 465 avec tls) ; aucun
      mot de passe n&apos;est conservé
      --certificate FILE  fait confiance au serveur par son propre
                     certificat, ou celui de son autorité (PEM), conservé
                     dans le registre pour tous les postes ; none : de
                     nouveau par les autorités du système
</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>, trusted by its own certificate</source>
        <translation>, de confiance par son propre certificat</translation>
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
        <translation>Bonjour {name},

D&apos;après nos registres, vous détenez les clés suivantes, qui sont à restituer :

{keys}

Merci de les rapporter au bureau des clés, ou de nous indiquer si vous en avez besoin plus longtemps.

Le bureau des clés, {date}</translation>
    </message>
    <message>
        <source>Keys due back</source>
        <translation>Clés à restituer</translation>
    </message>
    <message>
        <source>%1: due back %2, %3 days late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back, %3 days</extracomment>
        <translation>%1 : à restituer au plus tard le %2, %3 jours de retard</translation>
    </message>
    <message>
        <source>%1: due back %2</source>
        <extracomment>%1 a key and what it opens, %2 the day it is due back</extracomment>
        <translation>%1 : à restituer au plus tard le %2</translation>
    </message>
    <message>
        <source>Brasswick Reminder of Keys Due Back</source>
        <translation>Rappel Brasswick : clés à restituer</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>%1: due back %2, 1 day late</source>
        <extracomment>%1 a key and what it opens, %2 the day it was due back</extracomment>
        <translation>%1 : à restituer au plus tard le %2, 1 jour de retard</translation>
    </message>
</context>
<context>
    <name>ReportCatalogue</name>
    <message>
        <source>The report catalogue shipped with the program is missing.</source>
        <translation>Le catalogue des rapports fourni avec le programme est manquant.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Opens</source>
        <extracomment>What a key opens: a door, a room or a thing</extracomment>
        <translation>Ouvre</translation>
    </message>
    <message>
        <source>Issued</source>
        <extracomment>The day a key was issued</extracomment>
        <translation>Remise le</translation>
    </message>
    <message>
        <source>Returned</source>
        <extracomment>The day a key was returned</extracomment>
        <translation>Restituée le</translation>
    </message>
    <message>
        <source>Returned (Yes or No)</source>
        <translation>Restituée (oui ou non)</translation>
    </message>
    <message>
        <source>Days Out</source>
        <translation>Jours dehors</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Person Number</source>
        <translation>Numéro de personne</translation>
    </message>
    <message>
        <source>Assignment Number</source>
        <translation>Numéro de remise</translation>
    </message>
    <message>
        <source>Keys the Person Holds Now</source>
        <translation>Clés détenues par la personne</translation>
    </message>
    <message>
        <source>People Holding the Key Now</source>
        <translation>Personnes détenant la clé</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdue ou volée</translation>
    </message>
    <message>
        <source>Held Now (Yes or No)</source>
        <translation>Détenue (oui ou non)</translation>
    </message>
    <message>
        <source>Keys Held Now</source>
        <translation>Clés détenues</translation>
    </message>
    <message>
        <source>Keys Ever Issued</source>
        <translation>Clés remises en tout</translation>
    </message>
    <message>
        <source>Holds Keys Now (Yes or No)</source>
        <translation>Détient des clés (oui ou non)</translation>
    </message>
    <message>
        <source>Last Key Issued</source>
        <translation>Dernière clé remise</translation>
    </message>
    <message>
        <source>Function Number</source>
        <extracomment>The number of a thing a key opens</extracomment>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>People Holding It Now</source>
        <translation>Personnes la détenant</translation>
    </message>
    <message>
        <source>Times Issued</source>
        <translation>Nombre de remises</translation>
    </message>
    <message>
        <source>Out Now (Yes or No)</source>
        <translation>Dehors (oui ou non)</translation>
    </message>
    <message>
        <source>Last Issued</source>
        <translation>Dernière remise</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>--report needs a report number from 1 to 7.</source>
        <translation>--report demande un numéro de rapport de 1 à 7.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a report number: give 1 to 7.</source>
        <translation>« %1 » n&apos;est pas un numéro de rapport : indiquez 1 à 7.</translation>
    </message>
    <message>
        <source>--person needs a person&apos;s ID.</source>
        <translation>--person demande l&apos;ID d&apos;une personne.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a person&apos;s ID.</source>
        <translation>« %1 » n&apos;est pas l&apos;ID d&apos;une personne.</translation>
    </message>
    <message>
        <source>--key needs a key code.</source>
        <translation>--key demande un code de clé.</translation>
    </message>
    <message>
        <source>--overdue needs a number of days.</source>
        <translation>--overdue demande un nombre de jours.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of days: give 0 to %2.</source>
        <translation>« %1 » n&apos;est pas un nombre de jours : indiquez 0 à %2.</translation>
    </message>
    <message>
        <source>--format needs file, list or table.</source>
        <translation>--format demande file, list ou table.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format: give file, list or table.</source>
        <translation>« %1 » n&apos;est pas un format : indiquez file, list ou table.</translation>
    </message>
    <message>
        <source>-o is given twice.</source>
        <translation>-o est donné deux fois.</translation>
    </message>
    <message>
        <source>-o needs a file name, or - for standard output.</source>
        <translation>-o demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>--pdf is given twice.</source>
        <translation>--pdf est donné deux fois.</translation>
    </message>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indiquez le dossier de données qui contient le registre.</translation>
    </message>
    <message>
        <source>--pdf and -o cannot both go to standard output.</source>
        <translation>--pdf et -o ne peuvent pas aller tous les deux sur la sortie standard.</translation>
    </message>
    <message>
        <source>The file form has no pages: give --format list or table with --pdf.</source>
        <translation>La forme file n&apos;a pas de pages : indiquez --format list ou table avec --pdf.</translation>
    </message>
    <message>
        <source>there is no person with the ID %1.</source>
        <translation>aucune personne n&apos;a l&apos;ID %1.</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>la clé « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>--within needs a number of days.</source>
        <translation>--within demande un nombre de jours.</translation>
    </message>
    <message>
        <source>--within goes with --due.</source>
        <translation>--within va avec --due.</translation>
    </message>
    <message>
        <source>--impact needs a key code.</source>
        <translation>--impact demande un code de clé.</translation>
    </message>
    <message>
        <source>Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet and --impact CODE.</source>
        <translation>Indiquez une seule option parmi --report N, --person ID, --key CODE, --overdue DAYS, --due, --lost, --cabinet et --impact CODE.</translation>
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
      exécute un rapport sur le registre de DIR, comme le menu Rapports :
      --report N     l&apos;un des sept rapports standard, de 1 à 7
      --person ID    le rapport sur une personne (son PeopleID)
      --key CODE     le rapport sur une clé
      --overdue DAYS les clés encore sorties, remises il y a plus de DAYS
                     jours, les plus anciennes d&apos;abord (le menu propose 365)
      --due          les clés encore sorties dont la date limite est
                     dépassée, la plus ancienne date limite d&apos;abord ; avec
                     --within DAYS, aussi celles à restituer dans les DAYS
                     jours à compter d&apos;aujourd&apos;hui
      --lost         les clés perdues ou volées, leurs accès, et qui en
                     détient encore un exemplaire
      --cabinet      les clés dont les exemplaires sont comptés : faits,
                     sortis, perdus ou volés, et dans l&apos;armoire
      --impact CODE  ce que coûte la perte de la clé : les serrures qu&apos;elle
                     ouvre, elle-même ou en passe-partout, les clés qui les
                     ouvrent, et qui les détient
      --format F     la forme pour --pdf : table (par défaut) ou list
      --dates, --no-dates        inclure les dates de remise (par défaut : oui)
      --returned, --no-returned  inclure les clés restituées (par défaut : non)
      -o FILE        écrit le texte de la forme file dans FILE, et non sur la
                     sortie standard
      --pdf FILE     écrit le rapport tel que l&apos;aperçu le montre dans un
                     fichier PDF ; la sortie standard reste alors vide, sauf
                     si -o est donné
      FILE peut être - pour la sortie standard, un périphérique ou un tube,
      dans lesquels on écrit directement ; un fichier n&apos;est remplacé qu&apos;une
      fois entièrement écrit.
</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>List the keys that have been out for more than how many days?</source>
        <translation>Lister les clés sorties depuis plus de combien de jours ?</translation>
    </message>
    <message>
        <source>Keys Out Too Long</source>
        <translation>Clés en retard</translation>
    </message>
    <message>
        <source>Please enter a whole number of days from 0 to %1, such as %2.</source>
        <translation>Veuillez saisir un nombre entier de jours de 0 à %1, par exemple %2.</translation>
    </message>
    <message>
        <source>This key&apos;s record has been deleted by another user of the register, so there is no receipt to print.</source>
        <translation>La fiche de cette clé a été supprimée par un autre utilisateur du registre ; il n&apos;y a donc aucun reçu à imprimer.</translation>
    </message>
</context>
<context>
    <name>ReportDesign</name>
    <message>
        <source>Brasswick Report</source>
        <translation>Rapport Brasswick</translation>
    </message>
</context>
<context>
    <name>ReportSink</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>%1 is a person&apos;s name or a key&apos;s code repeated at the top of a page, where the rows about them go on from the page before</extracomment>
        <translation>%1 (suite)</translation>
    </message>
</context>
<context>
    <name>SaveToChosenFile</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>%1 could not be written to %2: %3</source>
        <extracomment>%1 names what was saved, such as &quot;The report&quot;; %3 is the system&apos;s reason</extracomment>
        <translation>%1 n&apos;a pas pu être écrit dans %2 : %3</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le rapport</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
</context>
<context>
    <name>ServerRegister</name>
    <message>
        <source>The register&apos;s roles (key clerk, key administrator, auditor) cannot be made: the server&apos;s user %1 may not create roles. The register&apos;s owner needs that right (ALTER ROLE ... CREATEROLE) to create the register, or to open it once with this version of Brasswick.</source>
        <translation>Les rôles du registre (préposé aux clés, administrateur des clés, auditeur) ne peuvent pas être créés : l&apos;utilisateur %1 du serveur n&apos;a pas le droit de créer des rôles. Le propriétaire du registre a besoin de ce droit (ALTER ROLE ... CREATEROLE) pour créer le registre, ou pour l&apos;ouvrir une fois avec cette version de Brasswick.</translation>
    </message>
    <message>
        <source>The register on %1 was made by a newer version of Brasswick (tables version %2); this version reads up to %3.</source>
        <translation>Le registre sur %1 a été créé par une version plus récente de Brasswick (version des tables %2) ; cette version lit les tables jusqu&apos;à la version %3.</translation>
    </message>
    <message>
        <source>You do not have permission to read &apos;%1&apos;.</source>
        <translation>Vous n&apos;avez pas le droit de lire « %1 ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no server: it needs a line &quot;server=&quot; under [register].</source>
        <translation>« %1 » ne désigne aucun serveur : il lui faut une ligne « server= » sous [register].</translation>
    </message>
    <message>
        <source>The server&apos;s address must not carry a password: put it in ~/.pgpass or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>L&apos;adresse du serveur ne doit pas contenir de mot de passe : mettez-le dans ~/.pgpass ou PGPASSWORD, ou saisissez-le quand Brasswick le demande.</translation>
    </message>
    <message>
        <source>The server&apos;s address must be one line that is not empty.</source>
        <translation>L&apos;adresse du serveur doit tenir sur une seule ligne non vide.</translation>
    </message>
    <message>
        <source>Could not write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The database %1 is not empty; a register is only created in an empty database, and nothing was changed.</source>
        <translation>La base de données %1 n&apos;est pas vide ; un registre n&apos;est créé que dans une base de données vide, et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The register in %1 is on a server already (%2).</source>
        <translation>Le registre de %1 est déjà sur un serveur (%2).</translation>
    </message>
    <message>
        <source>The copy on the server differs from the register file (%1); nothing was changed.</source>
        <translation>La copie sur le serveur diffère du fichier du registre (%1) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The register is on the server now, but &apos;%1&apos; could not be renamed; remove it by hand so that nobody mistakes it for the register.</source>
        <translation>Le registre est maintenant sur le serveur, mais « %1 » n&apos;a pas pu être renommé ; supprimez-le à la main pour que personne ne le prenne pour le registre.</translation>
    </message>
    <message>
        <source>A register file has no users of its own: whoever may write the file may do everything. Move the register to a server (brasswick-admin migrate) to give people roles.</source>
        <translation>Un fichier de registre n&apos;a pas d&apos;utilisateurs propres : quiconque peut écrire dans le fichier peut tout faire. Placez le registre sur un serveur (brasswick-admin migrate) pour attribuer des rôles.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a user&apos;s name on the server: a name has 1 to 63 bytes.</source>
        <translation>« %1 » ne peut pas être un nom d&apos;utilisateur sur le serveur : un nom compte de 1 à 63 octets.</translation>
    </message>
    <message>
        <source>%1 owns the register and may do everything already.</source>
        <translation>%1 est propriétaire du registre et peut déjà tout faire.</translation>
    </message>
    <message>
        <source>%1 is the name of one of the register&apos;s roles, not of a user.</source>
        <translation>%1 est le nom de l&apos;un des rôles du registre, pas d&apos;un utilisateur.</translation>
    </message>
    <message>
        <source>The database %1 holds no Brasswick register: it has no table %2.</source>
        <translation>La base de données %1 ne contient aucun registre Brasswick : elle n&apos;a pas de table %2.</translation>
    </message>
    <message>
        <source>The register on %1 was made by an earlier version of Brasswick. Its owner, %2, must open it once with this version to bring it up to date; ask them to. Until then it cannot be used from this version.</source>
        <translation>Le registre sur %1 a été créé par une version antérieure de Brasswick. Son propriétaire, %2, doit l&apos;ouvrir une fois avec cette version pour le mettre à jour ; demandez-le-lui. D&apos;ici là, il ne peut pas être utilisé avec cette version.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password in its server line. A password is never kept in a file that others may read, so it was not used: take it out of the file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type it when Brasswick asks.</source>
        <translation>« %1 » contient un mot de passe dans sa ligne « server= ». Un mot de passe n&apos;est jamais conservé dans un fichier que d&apos;autres peuvent lire, il n&apos;a donc pas été utilisé : retirez-le du fichier et mettez-le dans ~/.pgpass (mode 0600) ou PGPASSWORD, ou saisissez-le quand Brasswick le demande.</translation>
    </message>
    <message>
        <source>%1 is one of the server&apos;s own roles, not a user: it cannot be given a role on the register.</source>
        <translation>%1 est l&apos;un des rôles propres au serveur, pas un utilisateur : il ne peut pas recevoir de rôle sur le registre.</translation>
    </message>
    <message>
        <source>%1 is a superuser of the server and may do everything already; it is not given a role on the register.</source>
        <translation>%1 est un superutilisateur du serveur et peut déjà tout faire ; il ne reçoit pas de rôle sur le registre.</translation>
    </message>
    <message>
        <source>%1 cannot log in to the server: it is a group of users, not a user. Give the role to each of its users instead.</source>
        <translation>%1 ne peut pas se connecter au serveur : c&apos;est un groupe d&apos;utilisateurs, pas un utilisateur. Attribuez plutôt le rôle à chacun de ses utilisateurs.</translation>
    </message>
    <message>
        <source>%1 owns a database on the server; the owner of a database is not given a role on the register. Give the role to a login of its own.</source>
        <translation>%1 est propriétaire d&apos;une base de données sur le serveur ; le propriétaire d&apos;une base de données ne reçoit pas de rôle sur le registre. Attribuez le rôle à un identifiant distinct, créé à cet effet.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password.</source>
        <translation>%1 a déjà un identifiant sur le serveur, que d&apos;autres bases de données peuvent utiliser : son mot de passe reste inchangé. Pour remplacer le mot de passe, indiquez --reset-password au lieu de --password.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Could not read; the register is locked by another user.</source>
        <translation>Lecture impossible ; le registre est verrouillé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Could not update; the register is locked by another user.</source>
        <translation>Mise à jour impossible ; le registre est verrouillé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>The changes you requested were not successful because they would create duplicate values in the index or primary key.</source>
        <translation>Les modifications demandées n&apos;ont pas abouti, car elles créeraient des doublons dans l&apos;index ou la clé primaire.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; is damaged.</source>
        <translation>Le registre « %1 » est endommagé.</translation>
    </message>
    <message>
        <source>Cannot update. The register is read-only.</source>
        <translation>Mise à jour impossible. Le registre est en lecture seule.</translation>
    </message>
    <message>
        <source>Disk or network error: %1</source>
        <translation>Erreur de disque ou de réseau : %1</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Fichier « %1 » introuvable.</translation>
    </message>
    <message>
        <source>Error in query: %1</source>
        <translation>Erreur dans la requête : %1</translation>
    </message>
    <message>
        <source>The register has been closed.</source>
        <translation>Le registre a été fermé.</translation>
    </message>
    <message>
        <source>Only a register file can do this.</source>
        <translation>Seul un fichier de registre permet cela.</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; holds a change that a program left half-done when it stopped, and this copy may not write to the file to undo it. Open the register once where the file may be written.</source>
        <translation>Le registre &apos;%1&apos; contient une modification qu&apos;un programme a laissée à moitié faite en s&apos;arrêtant, et cette copie ne peut pas écrire dans le fichier pour l&apos;annuler. Ouvrez le registre une fois là où le fichier peut être écrit.</translation>
    </message>
</context>
<context>
    <name>StandardReports</name>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Function</source>
        <extracomment>What a key opens: a door, a gate, a cupboard</extracomment>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A person&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys and Functions</source>
        <translation>Rapport Brasswick : clés et accès</translation>
    </message>
    <message>
        <source>Brasswick Report of Keys, Functions and People</source>
        <translation>Rapport Brasswick : clés, accès et personnes</translation>
    </message>
    <message>
        <source>Brasswick Report of People and Keys</source>
        <translation>Rapport Brasswick : personnes et clés</translation>
    </message>
    <message>
        <source>Brasswick Report of People, Keys and Functions</source>
        <translation>Rapport Brasswick : personnes, clés et accès</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions and Keys</source>
        <translation>Rapport Brasswick : accès et clés</translation>
    </message>
    <message>
        <source>Brasswick Report of Functions, Keys and People</source>
        <translation>Rapport Brasswick : accès, clés et personnes</translation>
    </message>
    <message>
        <source>Page %d</source>
        <extracomment>%d is the page number</extracomment>
        <translation>Page %d</translation>
    </message>
    <message>
        <source>Issued: %1</source>
        <translation>Remise : %1</translation>
    </message>
    <message>
        <source>Returned: %1</source>
        <translation>Restitution : %1</translation>
    </message>
    <message>
        <source>%1&apos;s Functions</source>
        <translation>Accès de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Owners</source>
        <translation>Détenteurs de %1</translation>
    </message>
    <message>
        <source>Comments: %1</source>
        <translation>Commentaires : %1</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates shown.</source>
        <translation>Clés restituées incluses ; dates de remise affichées.</translation>
    </message>
    <message>
        <source>Returned keys included; issue dates not shown.</source>
        <translation>Clés restituées incluses ; dates de remise non affichées.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates shown.</source>
        <translation>Clés restituées exclues ; dates de remise affichées.</translation>
    </message>
    <message>
        <source>Returned keys left out; issue dates not shown.</source>
        <translation>Clés restituées exclues ; dates de remise non affichées.</translation>
    </message>
    <message>
        <source>Brasswick Report for %1</source>
        <translation>Rapport Brasswick pour %1</translation>
    </message>
    <message>
        <source>%1&apos;s Keys:</source>
        <translation>Clés de %1 :</translation>
    </message>
    <message>
        <source>%1&apos;s Comments:</source>
        <translation>Commentaires de %1 :</translation>
    </message>
    <message>
        <source>%1&apos;s Functions:</source>
        <translation>Accès de %1 :</translation>
    </message>
    <message>
        <source>%1&apos;s Owners:</source>
        <translation>Détenteurs de %1 :</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <extracomment>the day a key must be back</extracomment>
        <translation>Date limite : %1</translation>
    </message>
    <message>
        <source>%1 Opens as a Master Key:</source>
        <translation>%1 ouvre en tant que passe-partout :</translation>
    </message>
    <message>
        <source>%1  (through %2)</source>
        <extracomment>what a master key opens, and the key it masters that opens it</extracomment>
        <translation>%1  (par %2)</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <extracomment>a master key that opens the function through a key it masters</extracomment>
        <translation>%1  (passe-partout)</translation>
    </message>
</context>
<context>
    <name>TagsCommand</name>
    <message>
        <source>--pdf needs a file name, or - for standard output.</source>
        <translation>--pdf demande un nom de fichier, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>--keys needs key codes, separated by commas.</source>
        <translation>--keys demande des codes de clé séparés par des virgules.</translation>
    </message>
    <message>
        <source>--barcode needs code128 or qr.</source>
        <translation>--barcode demande code128 ou qr.</translation>
    </message>
    <message>
        <source>--sheet needs one of: %1.</source>
        <translation>--sheet demande l’un de : %1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Give the data directory that holds the register.</source>
        <translation>Indiquez le dossier de données qui contient le registre.</translation>
    </message>
    <message>
        <source>Give --pdf FILE.</source>
        <translation>Indiquez --pdf FILE.</translation>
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
      étiquettes de clés en PDF : le code de chaque clé en texte et en
      code-barres (Code 128 par défaut), jamais ce qu&apos;elle ouvre ; toutes les
      clés dans l&apos;ordre des codes sauf si --keys en nomme, sur des planches
      d&apos;étiquettes : %1 (la première par défaut)
</translation>
    </message>
    <message>
        <source>there is no key &apos;%1&apos;.</source>
        <translation>il n’existe pas de clé « %1 ».</translation>
    </message>
    <message>
        <source>the register holds no key.</source>
        <translation>le registre ne contient aucune clé.</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) written to %1</source>
        <translation>
            <numerusform>%n étiquette écrite dans %1</numerusform>
            <numerusform>%n étiquettes écrites dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalPassword</name>
    <message>
        <source>Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Mot de passe pour %1 : </translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1: </source>
        <extracomment>%1 is a database server, or a user&apos;s new login</extracomment>
        <translation>Le mot de passe n&apos;a pas été accepté. Mot de passe pour %1 : </translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the rest of the file is: the file mixes two encodings. Save it again as UTF-8 and import it again.</source>
        <translation>La ligne %1 contient l&apos;octet 0x%2, qui n&apos;est pas de l&apos;UTF-8, alors que le reste du fichier l&apos;est : le fichier mélange deux encodages. Enregistrez-le de nouveau en UTF-8 et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is neither UTF-8 nor Windows-1252: the file is not in an encoding the program can read.</source>
        <translation>La ligne %1 contient l&apos;octet 0x%2, qui n&apos;est ni de l&apos;UTF-8 ni du Windows-1252 : le fichier n&apos;est pas dans un encodage que le programme sait lire.</translation>
    </message>
    <message>
        <source>Line %1 holds the byte 0x%2, which is not UTF-8, though the file says it is UTF-8. Save it again as UTF-8 and import it again.</source>
        <translation>La ligne %1 contient l&apos;octet 0x%2, qui n&apos;est pas de l&apos;UTF-8, alors que le fichier se déclare en UTF-8. Enregistrez-le de nouveau en UTF-8 et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>It is not a text file: it holds NUL bytes or is mostly control characters. A spreadsheet must be saved as CSV (comma-separated values) to be imported.</source>
        <translation>Ce n&apos;est pas un fichier texte : il contient des octets NUL ou surtout des caractères de contrôle. Une feuille de calcul doit être enregistrée au format CSV (valeurs séparées par des virgules) pour être importée.</translation>
    </message>
</context>
<context>
    <name>TransferCommand</name>
    <message>
        <source>give the register&apos;s folder.</source>
        <translation>indiquez le dossier du registre.</translation>
    </message>
    <message>
        <source>%1 needs a CSV file.</source>
        <translation>%1 demande un fichier CSV.</translation>
    </message>
    <message>
        <source>--columns needs a list of column numbers, such as 2,1,3.</source>
        <translation>--columns demande une liste de numéros de colonnes, par exemple 2,1,3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood.</source>
        <translation>« %1 » n&apos;est pas compris.</translation>
    </message>
    <message>
        <source>give --people FILE or --keys FILE.</source>
        <translation>indiquez --people FILE ou --keys FILE.</translation>
    </message>
    <message>
        <source>--columns needs %1 column numbers from 1, or 0 for none, such as %2.</source>
        <translation>--columns demande %1 numéros de colonnes à partir de 1, ou 0 pour aucune, par exemple %2.</translation>
    </message>
    <message>
        <source>--header goes with --columns; without them the columns are taken from the first row&apos;s names.</source>
        <translation>--header va avec --columns ; sans eux, les colonnes sont déterminées par les noms de la première ligne.</translation>
    </message>
    <message>
        <source>--columns names column %1, but the file has only %2 column.</source>
        <translation>--columns désigne la colonne %1, mais le fichier n&apos;a que %2 colonne.</translation>
    </message>
    <message numerus="yes">
        <source>--columns names column %1, but the file has only %n columns.</source>
        <translation>
            <numerusform>--columns désigne la colonne %1, mais le fichier n&apos;a que %n colonne.</numerusform>
            <numerusform>--columns désigne la colonne %1, mais le fichier n&apos;a que %n colonnes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the people to %1</source>
        <translation>Personnes écrites dans %1</translation>
    </message>
    <message>
        <source>Wrote the keys to %1</source>
        <translation>Clés écrites dans %1</translation>
    </message>
    <message>
        <source>Wrote the assignments to %1</source>
        <translation>Attributions écrites dans %1</translation>
    </message>
    <message>
        <source>line %1: not imported: %2</source>
        <translation>ligne %1 : non importée : %2</translation>
    </message>
    <message>
        <source>line %1: skipped, %2: duplicate: %3</source>
        <translation>ligne %1 : ignorée, %2 : doublon : %3</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 est donné deux fois.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and one of --people, --keys or --assignments.</source>
        <translation>indiquez le dossier du registre et l&apos;une des options --people, --keys ou --assignments.</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>the first row of %1 looks like column names (%2), but none of them is a name the import knows. It knows:
%4
Name the file&apos;s column for each field with --columns (such as %3), and add --header to leave out the first row.</source>
        <extracomment>%1 is the file, %2 its first row&apos;s cells; the lines after it list the names known, then %3 is an example such as 2,1,0</extracomment>
        <translation>la première ligne de %1 ressemble à des noms de colonnes (%2), mais aucun n&apos;est un nom que l&apos;importation connaît. Elle connaît :
%4
Indiquez la colonne du fichier pour chaque champ avec --columns (par exemple %3), et ajoutez --header pour laisser de côté la première ligne.</translation>
    </message>
    <message>
        <source>--columns needs 3 column numbers from 1, or 0 for none, and a fourth for the e-mail address if the file has one, such as 2,1,0 or 2,1,0,3.</source>
        <translation>--columns demande 3 numéros de colonnes à partir de 1, ou 0 pour aucune, et un quatrième pour l&apos;adresse électronique si le fichier en contient une, par exemple 2,1,0 ou 2,1,0,3.</translation>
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
        <translation>  brasswick-admin import DIR (--people FILE | --keys FILE) [options]
                                           ajoute des personnes, ou des clés et
                                           leurs accès, depuis un fichier CSV,
                                           en une seule transaction
      --columns LIST la colonne du fichier pour chaque champ, comptée à partir
                     de 1, 0 pour aucune : prénom, nom, commentaires et, si le
                     fichier en contient une, adresse électronique (par
                     exemple 2,1,0 ou 2,1,0,3), ou code de clé, accès (par
                     exemple 1,2) ; par défaut, les noms de la première ligne
                     les désignent
      --header       avec --columns : la première ligne contient des noms, pas
                     des données
      --duplicates   ajoute aussi les personnes dont le nom figure déjà dans
                     le registre
  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]
                                           les écrit en CSV (UTF-8, RFC 4180)
                                           dans FILE (- pour la sortie standard,
                                           un périphérique ou un tube) ou sur la
                                           sortie standard
</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Fichiers CSV (*.csv)|*.csv|Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The export</source>
        <translation>L&apos;export</translation>
    </message>
</context>
<context>
    <name>UserCommand</name>
    <message>
        <source>%1 needs the user&apos;s name.</source>
        <extracomment>%1 is the command word add or remove</extracomment>
        <translation>%1 demande le nom de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>--role is clerk, admin or auditor; &apos;%1&apos; is none of them.</source>
        <translation>--role vaut clerk, admin ou auditor ; « %1 » n&apos;est aucun des trois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood (or is given twice).</source>
        <translation>« %1 » n&apos;est pas compris (ou est donné deux fois).</translation>
    </message>
    <message>
        <source>add needs --role clerk, admin or auditor.</source>
        <translation>add demande --role clerk, admin ou auditor.</translation>
    </message>
    <message>
        <source>%1&apos;s new login</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>le nouvel identifiant de %1</translation>
    </message>
    <message>
        <source>%1&apos;s new login, once more</source>
        <extracomment>Completes &quot;Password for %1: &quot;</extracomment>
        <translation>le nouvel identifiant de %1, une seconde fois</translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>les deux mots de passe diffèrent ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has the role %2 now.</source>
        <translation>%1 a maintenant le rôle %2.</translation>
    </message>
    <message>
        <source>%1 has no role on this register.</source>
        <translation>%1 n&apos;a aucun rôle sur ce registre.</translation>
    </message>
    <message>
        <source>%1 has no role on this register now.</source>
        <translation>%1 n&apos;a plus aucun rôle sur ce registre.</translation>
    </message>
    <message>
        <source>give --password for a new login or --reset-password to replace a login&apos;s password, not both.</source>
        <translation>indiquez --password pour un nouvel identifiant ou --reset-password pour remplacer le mot de passe d&apos;un identifiant, pas les deux.</translation>
    </message>
    <message>
        <source>no password was typed (a password is asked for on a terminal); nothing was changed.</source>
        <translation>aucun mot de passe n&apos;a été saisi (un mot de passe est demandé dans un terminal) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has a login on the server already, and other databases may use it: its password stays as it is. To replace the password, give --reset-password instead of --password; nothing was changed.</source>
        <translation>%1 a déjà un identifiant sur le serveur, que d&apos;autres bases de données peuvent utiliser : son mot de passe reste inchangé. Pour remplacer le mot de passe, indiquez --reset-password au lieu de --password ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>give the register&apos;s folder and add, remove, list or repair.</source>
        <translation>indiquez le dossier du registre et add, remove, list ou repair.</translation>
    </message>
    <message>
        <source>%1 takes nothing more.</source>
        <extracomment>%1 is the command word list or repair</extracomment>
        <translation>%1 ne prend rien de plus.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not add, remove, list or repair.</source>
        <translation>« %1 » n&apos;est ni add, ni remove, ni list, ni repair.</translation>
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
      qui peut travailler sur un registre situé sur un serveur, lequel fait
      respecter chaque rôle : clerk (préposé aux clés : personnes, remise et
      restitution des clés, reçus, rapports), admin (administrateur des
      clés : tout) ou auditor (lecture et rapports, historique compris).
      add donne à NAME ce rôle à la place de tout autre et crée l&apos;identifiant
      NAME sur le serveur s&apos;il n&apos;existe pas ; --password demande le mot de
      passe du nouvel identifiant dans le terminal ; un identifiant qui
      existe déjà garde son mot de passe (d&apos;autres bases de données peuvent
      l&apos;utiliser), sauf si --reset-password demande de le remplacer. Les
      rôles propres au serveur, les groupes, les superutilisateurs et les
      propriétaires de bases de données sont refusés. remove retire les
      rôles et laisse l&apos;identifiant. list affiche le propriétaire et chaque
      utilisateur, une ligne chacun : nom, rôle, rôle en toutes lettres.
      repair recrée les rôles du registre qui manquent sur le serveur (un
      registre restauré sur un autre serveur) et nomme les utilisateurs de
      son historique qui n&apos;ont plus aucun rôle sur ce registre. Un fichier
      de registre n&apos;a pas d&apos;utilisateurs.
</translation>
    </message>
    <message>
        <source>The register&apos;s roles are all there.</source>
        <translation>Les rôles du registre sont tous présents.</translation>
    </message>
    <message>
        <source>Made the register&apos;s roles again: %1.</source>
        <translation>Les rôles du registre ont été recréés : %1.</translation>
    </message>
    <message>
        <source>These users changed the register and have no role on it now; give each a login and a role (brasswick-admin user DIR add NAME --role clerk|admin|auditor): %1</source>
        <translation>Ces utilisateurs ont modifié le registre et n&apos;y ont plus aucun rôle ; donnez à chacun un identifiant et un rôle (brasswick-admin user DIR add NAME --role clerk|admin|auditor) : %1</translation>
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
        <translation>Utilisation :
  brasswick-admin init DIR [--server URI]  crée un registre vide DIR/brasswick.mdb
  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]
                                           crée un registre de démonstration
      DIR est créé si lui seul manque ; un catalogue des rapports déjà
      présent dans DIR est conservé. Un registre existant n&apos;est jamais
      écrasé.
      --server URI  place plutôt le registre sur un serveur PostgreSQL, dans
                    la base de données vide que désigne une chaîne de
                    connexion libpq ou une URI
                    (postgresql://keys.example.org/brasswick) ; DIR reçoit un
                    brasswick.conf qui la désigne. Les mots de passe viennent
                    de ~/.pgpass, de PGPASSWORD ou d&apos;une invite, jamais de
                    l&apos;URI.
  brasswick-admin migrate DIR --server URI déplace le fichier du registre de
                                           DIR vers une base de données vide
                                           du serveur : chaque ligne est copiée
                                           en une seule transaction et
                                           comparée, DIR reçoit un
                                           brasswick.conf, et le fichier est
                                           conservé à côté sous le nom
                                           brasswick-migrated-DATE-TIME.mdb
  brasswick-admin check DIR                vérifie l&apos;intégrité d&apos;un registre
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
        <translation>  brasswick-admin --help                   ce texte
Toute commande qui ouvre un registre attend tant qu&apos;une autre copie du
programme le verrouille, puis réessaie :
      --wait SECONDS  durée d&apos;attente maximale (60 par défaut), après quoi
                      elle abandonne et indique quel verrou était tenu
Code de sortie : 0 en cas de succès, 1 si le travail a échoué, 2 pour une
ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>Created a demo register with %1 people and %2 keys: %3</source>
        <translation>Registre de démonstration créé avec %1 personnes et %2 clés : %3</translation>
    </message>
    <message>
        <source>Created an empty register: %1</source>
        <translation>Registre vide créé : %1</translation>
    </message>
    <message>
        <source>Kept the report catalogue already there: %1</source>
        <translation>Catalogue des rapports déjà présent conservé : %1</translation>
    </message>
    <message>
        <source>Moved the register onto the server: %1</source>
        <translation>Registre déplacé sur le serveur : %1</translation>
    </message>
    <message>
        <source>The register file is kept as %1</source>
        <translation>Le fichier du registre est conservé sous le nom %1</translation>
    </message>
    <message>
        <source>The register is sound: %1</source>
        <translation>Le registre est sain : %1</translation>
    </message>
</context>
<context>
    <name>bw::AboutBox</name>
    <message>
        <source>About The Brasswick Program</source>
        <translation>À propos du programme Brasswick</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <extracomment>The program&apos;s name</extracomment>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The Brasswick Program</source>
        <translation>Le programme Brasswick</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Key control for organisations:</source>
        <extracomment>A line of its own; the next line ends the sentence</extracomment>
        <translation>Gestion des clés pour les organisations :</translation>
    </message>
    <message>
        <source>the keys, what they open, and who holds them.</source>
        <extracomment>Ends the sentence begun by &quot;Key control for organisations:&quot; on the line above</extracomment>
        <translation>les clés, ce qu&apos;elles ouvrent et qui les détient.</translation>
    </message>
    <message>
        <source>Made for Linux desktops with Qt and SQLite.</source>
        <translation>Conçu pour les environnements de bureau Linux, avec Qt et SQLite.</translation>
    </message>
    <message>
        <source>Several desks may share one register.</source>
        <translation>Plusieurs postes peuvent partager un même registre.</translation>
    </message>
    <message>
        <source>For help, press F1 in any window.</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1 dans n&apos;importe quelle fenêtre.</translation>
    </message>
    <message>
        <source>The program&apos;s web page, %1</source>
        <translation>La page web du programme, %1</translation>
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
        <translation>Ajouter un accès</translation>
    </message>
    <message>
        <source>Enter the Function Description to be Added</source>
        <translation>Saisissez la description de l&apos;accès à ajouter</translation>
    </message>
    <message>
        <source>The function description cannot exceed 75 characters in length.  Add a separate function to store more information.</source>
        <translation>La description de l&apos;accès ne peut pas dépasser 75 caractères. Ajoutez un autre accès pour enregistrer plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Function Description Too Long</source>
        <translation>Description de l&apos;accès trop longue</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so the function was not added.</source>
        <translation>La clé %1 a été supprimée par un autre utilisateur ; l&apos;accès n&apos;a donc pas été ajouté.</translation>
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
        <translation>Accès de la clé sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Print &amp;receipt</source>
        <translation>Imprimer le &amp;reçu</translation>
    </message>
    <message>
        <source>Missing Date</source>
        <translation>Date manquante</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Filtrer les clés</translation>
    </message>
    <message>
        <source>Type part of a key code</source>
        <translation>Tapez une partie d&apos;un code de clé</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Aucune sélection</translation>
    </message>
</context>
<context>
    <name>bw::BackupDialog</name>
    <message>
        <source>Backup the Brasswick Database</source>
        <translation>Sauvegarder la base de données Brasswick</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Choose &amp;Folder...</source>
        <translation>Choisir un &amp;dossier...</translation>
    </message>
    <message>
        <source>Keep &amp;dated copies</source>
        <translation>Garder des copies da&amp;tées</translation>
    </message>
    <message>
        <source>&amp;Newest copies kept</source>
        <translation>&amp;Copies récentes conservées</translation>
    </message>
    <message>
        <source>Choose the Folder for the Backup</source>
        <translation>Choisir le dossier de la sauvegarde</translation>
    </message>
    <message>
        <source>Folder (%1)</source>
        <extracomment>%1 is a folder the user chose to back up into</extracomment>
        <translation>Dossier (%1)</translation>
    </message>
    <message>
        <source>The register was backed up to %1 (%2).</source>
        <extracomment>%1 is the backup&apos;s file, %2 its size</extracomment>
        <translation>Le registre a été sauvegardé dans %1 (%2).</translation>
    </message>
    <message>
        <source>%1 older copies were removed, to keep the newest %2.</source>
        <translation>Copies plus anciennes supprimées : %1, pour garder les %2 plus récentes.</translation>
    </message>
    <message>
        <source>Backup could not be Performed.  Make sure a formatted disk is in the selected drive.</source>
        <translation>La sauvegarde n&apos;a pas pu être effectuée. Vérifiez qu&apos;un disque formaté se trouve dans le lecteur sélectionné.</translation>
    </message>
    <message>
        <source>Select the drive or folder to which the database should be copied.</source>
        <translation>Sélectionnez le lecteur ou le dossier dans lequel la base de données doit être copiée.</translation>
    </message>
    <message>
        <source>A backup cannot go into the top folder of the system disk. Choose another drive or folder.</source>
        <translation>Une sauvegarde ne peut pas aller dans le dossier racine du disque système. Choisissez un autre lecteur ou dossier.</translation>
    </message>
    <message>
        <source>Choose the drive or folder for the backup.</source>
        <translation>Choisissez le lecteur ou le dossier de la sauvegarde.</translation>
    </message>
    <message>
        <source>Backing up the register to %1...</source>
        <translation>Sauvegarde du registre dans %1...</translation>
    </message>
</context>
<context>
    <name>bw::DateField</name>
    <message>
        <source>You must enter a valid date.</source>
        <translation>Vous devez saisir une date valide.</translation>
    </message>
</context>
<context>
    <name>bw::DatePicker</name>
    <message>
        <source>Select Date</source>
        <translation>Sélectionner une date</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Step the month</source>
        <translation>Changer de mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Step the year</source>
        <translation>Changer d&apos;année</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
</context>
<context>
    <name>bw::DeleteAssignmentDialog</name>
    <message>
        <source>Delete a Key</source>
        <translation>Supprimer une clé</translation>
    </message>
    <message>
        <source>Select Key to Delete</source>
        <translation>Sélectionnez la clé à supprimer</translation>
    </message>
    <message>
        <source>&amp;Add to Comments</source>
        <translation>Ajouter aux &amp;commentaires</translation>
    </message>
    <message>
        <source>You must click on the key to be deleted so that it appears highlighted.</source>
        <translation>Vous devez cliquer sur la clé à supprimer pour qu&apos;elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>The key %1 is no longer assigned to this person: another user has deleted the assignment.</source>
        <translation>La clé %1 n&apos;est plus attribuée à cette personne : un autre utilisateur a supprimé l&apos;attribution.</translation>
    </message>
</context>
<context>
    <name>bw::DueDateDialog</name>
    <message>
        <source>Change Due Date</source>
        <translation>Modifier la date limite</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Clés détenues par la personne</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Date limite de restitution</translation>
    </message>
    <message>
        <source>%1  (due %2)</source>
        <extracomment>a key code and the day it is due back</extracomment>
        <translation>%1  (date limite : %2)</translation>
    </message>
    <message>
        <source>You must click on the key whose due date changes so that it appears highlighted.</source>
        <translation>Vous devez cliquer sur la clé dont la date limite change pour qu&apos;elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>The key has been returned or deleted by another user meanwhile.</source>
        <translation>La clé a été restituée ou supprimée entre-temps par un autre utilisateur.</translation>
    </message>
</context>
<context>
    <name>bw::HelpWindow</name>
    <message>
        <source>The help pages of Brasswick could not be found. They belong in the program&apos;s share/brasswick/help folder; reinstalling the program puts them back.</source>
        <translation>Les pages d&apos;aide de Brasswick sont introuvables. Elles doivent se trouver dans le dossier share/brasswick/help du programme ; réinstaller le programme les remet en place.</translation>
    </message>
    <message>
        <source>The help pages could not be copied to %1.</source>
        <translation>Les pages d&apos;aide n&apos;ont pas pu être copiées dans %1.</translation>
    </message>
    <message>
        <source>Brasswick Help</source>
        <translation>Aide de Brasswick</translation>
    </message>
    <message>
        <source>The help pages of Brasswick are damaged and cannot be shown (%1). Reinstalling the program puts them back.</source>
        <extracomment>%1 is what the help system says is wrong</extracomment>
        <translation>Les pages d&apos;aide de Brasswick sont endommagées et ne peuvent pas être affichées (%1). Réinstaller le programme les remet en place.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation>Sommaire, index et recherche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Words to search for</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>The help pages are in English only.</source>
        <translation>Les pages d&apos;aide sont uniquement en anglais.</translation>
    </message>
</context>
<context>
    <name>bw::HistoryPeriodDialog</name>
    <message>
        <source>History of Changes</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The first day of the period</extracomment>
        <translation>Du</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>A&amp;u</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The last day of the period</extracomment>
        <translation>Au</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 is not a date. Type a date such as %3, or leave the box empty.</source>
        <extracomment>%1 is the text typed, %2 the name of the box (From or To)</extracomment>
        <translation>« %1 » dans la case « %2 » n&apos;est pas une date. Saisissez une date comme %3, ou laissez la case vide.</translation>
    </message>
    <message>
        <source>The From day is after the To day. Please swap them.</source>
        <translation>La date « Du » est postérieure à la date « Au ». Veuillez les inverser.</translation>
    </message>
    <message>
        <source>the first</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: from the first change on</extracomment>
        <translation>début</translation>
    </message>
    <message>
        <source>the last</source>
        <extracomment>Stands for a date in &quot;Changes from %1 to %2&quot;: up to the last change</extracomment>
        <translation>fin</translation>
    </message>
    <message>
        <source>Changes from %1 to %2</source>
        <extracomment>%1 is a date or &quot;the first&quot;, %2 a date or &quot;the last&quot;</extracomment>
        <translation>Modifications : %1 – %2</translation>
    </message>
</context>
<context>
    <name>bw::HistoryWindow</name>
    <message>
        <source>History - %1</source>
        <extracomment>%1 is a person&apos;s name or &quot;key&quot; and a key code</extracomment>
        <translation>Historique - %1</translation>
    </message>
    <message>
        <source>&amp;Changes, Newest First</source>
        <translation>&amp;Modifications, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Desk</source>
        <extracomment>The computer a change was made from</extracomment>
        <translation>Poste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Concerne</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No change is recorded.</source>
        <translation>Aucune modification n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
</context>
<context>
    <name>bw::ImportDialog</name>
    <message>
        <source>semicolons</source>
        <translation>points-virgules</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulations</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>virgules</translation>
    </message>
    <message>
        <source>First Na&amp;me from</source>
        <translation>&amp;Prénom depuis</translation>
    </message>
    <message>
        <source>&amp;Last Name from</source>
        <translation>N&amp;om depuis</translation>
    </message>
    <message>
        <source>&amp;Comments from</source>
        <translation>&amp;Commentaires depuis</translation>
    </message>
    <message>
        <source>&amp;Key Code from</source>
        <translation>&amp;Code de clé depuis</translation>
    </message>
    <message>
        <source>&amp;Opens from</source>
        <translation>&amp;Accès depuis</translation>
    </message>
    <message>
        <source>%1
%2, fields separated by %3</source>
        <translation>%1
%2, champs séparés par des %3</translation>
    </message>
    <message>
        <source>&amp;Start of the File</source>
        <translation>&amp;Début du fichier</translation>
    </message>
    <message>
        <source>The &amp;first row holds column names</source>
        <translation>La première ligne contient les &amp;titres des colonnes</translation>
    </message>
    <message>
        <source>&amp;Rows (checked rows are imported)</source>
        <translation>&amp;Lignes (les lignes cochées sont importées)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1 : %2</translation>
    </message>
    <message>
        <source>Column %1 (such as %2)</source>
        <translation>Colonne %1 (par exemple %2)</translation>
    </message>
    <message>
        <source>Checking the rows: %1 of %2...</source>
        <translation>Vérification des lignes : %1 sur %2...</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 bad.</source>
        <translation>Lignes nouvelles : %1, en double : %2, incorrectes : %3.</translation>
    </message>
    <message>
        <source>No row is checked, so there is nothing to import.</source>
        <translation>Aucune ligne n&apos;est cochée ; il n&apos;y a donc rien à importer.</translation>
    </message>
    <message>
        <source>The first row of the file looks like column names (%1), but Brasswick does not know them.

Is the first row column names? Yes leaves it out, and you choose the column for each field below.</source>
        <translation>La première ligne du fichier ressemble à des noms de colonnes (%1), mais Brasswick ne les connaît pas.

La première ligne contient-elle des noms de colonnes ? Oui la laisse de côté, et vous choisissez ci-dessous la colonne de chaque champ.</translation>
    </message>
    <message>
        <source>Importing the rows checked...</source>
        <translation>Importation des lignes cochées...</translation>
    </message>
    <message>
        <source>&amp;E-mail Address from</source>
        <translation>Ad&amp;resse électronique depuis</translation>
    </message>
</context>
<context>
    <name>bw::IssueKeyDialog</name>
    <message>
        <source>Issue a Key</source>
        <translation>Remettre une clé</translation>
    </message>
    <message>
        <source>Select Key to Issue</source>
        <translation>Sélectionnez la clé à remettre</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Date de remise</translation>
    </message>
    <message>
        <source>You need to click on the key to be issued so that it appears highlighted.</source>
        <translation>Vous devez cliquer sur la clé à remettre pour qu&apos;elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>This person has been deleted by another user, so the key was not issued.</source>
        <translation>Cette personne a été supprimée par un autre utilisateur ; la clé n&apos;a donc pas été remise.</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user, so it was not issued.</source>
        <translation>La clé %1 a été supprimée par un autre utilisateur ; elle n&apos;a donc pas été remise.</translation>
    </message>
    <message>
        <source>Due Back</source>
        <extracomment>the day the key must be back; may be left empty</extracomment>
        <translation>Date limite de restitution</translation>
    </message>
    <message>
        <source>The key cannot be due back before the day it is issued.</source>
        <translation>La date limite de restitution ne peut pas précéder le jour de la remise.</translation>
    </message>
    <message>
        <source>The register counts no copy of %1 in the cabinet: %2 cut, %3 out. One may have been handed back without being recorded.

Issue it anyway?</source>
        <translation>D’après le registre, aucun exemplaire de %1 n’est dans l’armoire : %2 faits, %3 sortis. L’un d’eux a peut-être été rendu sans être enregistré.

La remettre quand même ?</translation>
    </message>
    <message>
        <source>No Copy in the Cabinet</source>
        <translation>Aucun exemplaire dans l’armoire</translation>
    </message>
    <message>
        <source>Cop&amp;y No.</source>
        <extracomment>the number stamped on this copy of the key; may be left empty</extracomment>
        <translation>N° d’e&amp;xemplaire</translation>
    </message>
    <message>
        <source>Copy No. %1 of %2 is out already: check the number stamped on the key.</source>
        <translation>L’exemplaire n° %1 de %2 est déjà sorti : vérifiez le numéro frappé sur la clé.</translation>
    </message>
</context>
<context>
    <name>bw::KeyAuditWindow</name>
    <message>
        <source>back since %1</source>
        <extracomment>%1 is the day a key came back while the audit was under way</extracomment>
        <translation>restituée le %1</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Détenteur</translation>
    </message>
    <message>
        <source>Key Code</source>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>Key Audit</source>
        <translation>Audit des clés</translation>
    </message>
    <message>
        <source>&amp;Audit</source>
        <translation>&amp;Audit</translation>
    </message>
    <message>
        <source>S&amp;tart New Audit...</source>
        <translation>&amp;Lancer un nouvel audit...</translation>
    </message>
    <message>
        <source>&amp;Keys Out When It Started</source>
        <translation>Clé&amp;s sorties au lancement de l&apos;audit</translation>
    </message>
    <message>
        <source>&amp;Seen</source>
        <translation>&amp;Vue</translation>
    </message>
    <message>
        <source>&amp;Not Seen</source>
        <translation>&amp;Non vue</translation>
    </message>
    <message>
        <source>Reported &amp;Lost</source>
        <translation>Signalée &amp;perdue</translation>
    </message>
    <message>
        <source>Count in the Ca&amp;binet...</source>
        <translation>Compter dans l&apos;ar&amp;moire...</translation>
    </message>
    <message>
        <source>Confirmation S&amp;heets</source>
        <translation>F&amp;euilles de confirmation</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>Cl&amp;ose Audit...</source>
        <translation>&amp;Clôturer l&apos;audit...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1  %2, started %3, closed %4</source>
        <translation>%1  %2, lancé le %3, clôturé le %4</translation>
    </message>
    <message>
        <source>%1  %2, started %3</source>
        <translation>%1  %2, lancé le %3</translation>
    </message>
    <message>
        <source>No audit yet: start one to check every key out.</source>
        <translation>Aucun audit pour l&apos;instant : lancez-en un pour vérifier toutes les clés sorties.</translation>
    </message>
    <message>
        <source>What is the audit called? It covers every key out now.</source>
        <translation>Comment s&apos;appelle l&apos;audit ? Il couvre toutes les clés sorties en ce moment.</translation>
    </message>
    <message>
        <source>Audit of %1</source>
        <translation>Audit du %1</translation>
    </message>
    <message>
        <source>Click the keys whose finding you record so that they appear highlighted.</source>
        <translation>Cliquez sur les clés dont vous enregistrez le constat pour qu&apos;elles apparaissent en surbrillance.</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Which key code was counted in the cabinet?</source>
        <translation>Quel code de clé a été compté dans l&apos;armoire ?</translation>
    </message>
    <message>
        <source>How many copies of %1 are in the cabinet?</source>
        <translation>Combien d&apos;exemplaires de %1 y a-t-il dans l&apos;armoire ?</translation>
    </message>
    <message>
        <source>Please enter a whole number of copies, 0 or more.</source>
        <translation>Veuillez saisir un nombre entier d&apos;exemplaires, 0 ou plus.</translation>
    </message>
    <message>
        <source>There is no key %1 in the register.</source>
        <translation>La clé %1 n&apos;existe pas dans le registre.</translation>
    </message>
    <message>
        <source>Close the audit %1? What it found can no longer be changed.</source>
        <translation>Clôturer l&apos;audit %1 ? Ce qu&apos;il a constaté ne pourra plus être modifié.</translation>
    </message>
</context>
<context>
    <name>bw::KeyByFunctionWindow</name>
    <message>
        <source>Find Key by Function</source>
        <translation>Trouver une clé par accès</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Keys for Selected Function</source>
        <translation>Clés pour l&apos;accès sélectionné</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>There are no key functions defined in the database yet.</source>
        <translation>Aucun accès de clé n&apos;est encore défini dans la base de données.</translation>
    </message>
    <message>
        <source>No Functions Found</source>
        <translation>Aucun accès trouvé</translation>
    </message>
    <message>
        <source>Enter the function to search for:</source>
        <translation>Saisissez l&apos;accès à rechercher :</translation>
    </message>
    <message>
        <source>No matching function found</source>
        <translation>Aucun accès correspondant trouvé</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1  (master key)</source>
        <translation>%1  (passe-partout)</translation>
    </message>
</context>
<context>
    <name>bw::KeyListModel</name>
    <message>
        <source>Key Code</source>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Ouvre</translation>
    </message>
    <message>
        <source>Out</source>
        <extracomment>Copies of the key issued and not returned</extracomment>
        <translation>Sortis</translation>
    </message>
    <message>
        <source>In Cabinet</source>
        <translation>Dans l’armoire</translation>
    </message>
</context>
<context>
    <name>bw::KeyListPanel</name>
    <message>
        <source>Filter by code or what a key opens</source>
        <translation>Filtrer par code ou par ce qu’ouvre la clé</translation>
    </message>
    <message>
        <source>Filter keys</source>
        <translation>Filtrer les clés</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
</context>
<context>
    <name>bw::KeyTagsDialog</name>
    <message>
        <source>Key Tags</source>
        <translation>Étiquettes de clés</translation>
    </message>
    <message>
        <source>&amp;Keys to Tag</source>
        <translation>&amp;Clés à étiqueter</translation>
    </message>
    <message>
        <source>Type or scan part of a key code</source>
        <translation>Saisissez ou scannez une partie d’un code de clé</translation>
    </message>
    <message>
        <source>Filter Keys</source>
        <translation>Filtrer les clés</translation>
    </message>
    <message>
        <source>Tick &amp;All Shown</source>
        <translation>Cocher &amp;tout ce qui est affiché</translation>
    </message>
    <message>
        <source>&amp;Untick All</source>
        <translation>&amp;Décocher tout</translation>
    </message>
    <message>
        <source>&amp;Barcode</source>
        <translation>Code-&amp;barres</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Label &amp;Sheet</source>
        <translation>Pl&amp;anche d’étiquettes</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s)</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n planche</numerusform>
            <numerusform>%n planches</numerusform>
        </translation>
    </message>
    <message>
        <source>Tick the keys to make tags for.</source>
        <translation>Cochez les clés pour lesquelles faire des étiquettes.</translation>
    </message>
    <message>
        <source>Save Key Tags as PDF</source>
        <translation>Enregistrer les étiquettes de clés en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Drawing the tags...</source>
        <translation>Dessin des étiquettes...</translation>
    </message>
    <message>
        <source>The tags could not be saved: %1</source>
        <translation>Les étiquettes n’ont pas pu être enregistrées : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tag(s) saved to %1</source>
        <translation>
            <numerusform>%n étiquette enregistrée dans %1</numerusform>
            <numerusform>%n étiquettes enregistrées dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::LimitedLineEdit</name>
    <message>
        <source>Tabs, line breaks and other control characters cannot be part of this box&apos;s text, so they have been replaced by blanks.</source>
        <translation>Les tabulations, sauts de ligne et autres caractères de contrôle ne peuvent pas figurer dans le texte de cette zone ; ils ont donc été remplacés par des espaces.</translation>
    </message>
</context>
<context>
    <name>bw::LostKeyDialog</name>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Clé perdue ou volée</translation>
    </message>
    <message>
        <source>Keys the Person Holds</source>
        <translation>Clés détenues par la personne</translation>
    </message>
    <message>
        <source>Lost or Stolen</source>
        <translation>Perdue ou volée</translation>
    </message>
    <message>
        <source>&amp;Lost</source>
        <translation>&amp;Perdue</translation>
    </message>
    <message>
        <source>&amp;Stolen</source>
        <translation>&amp;Volée</translation>
    </message>
    <message>
        <source>&amp;Missing Since</source>
        <translation>&amp;Disparue depuis le</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>You must click on the key that was lost or stolen so that it appears highlighted.</source>
        <translation>Vous devez cliquer sur la clé perdue ou volée pour qu&apos;elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key went missing. Nothing has been recorded.</source>
        <translation>Vous devez saisir la date à laquelle la clé a disparu. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned, marked or deleted by another user.</source>
        <translation>La clé %1 a déjà été restituée, déclarée ou supprimée par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Then show the Lost Key &amp;Impact</source>
        <translation>Afficher ensuite le &amp;bilan de la perte</translation>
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
        <translation>Fermez la fenêtre Gérer les clés avant d&apos;importer des clés.</translation>
    </message>
    <message>
        <source>Brasswick - %1</source>
        <translation>Brasswick - %1</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nouveau registre</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Ouvrir un registre</translation>
    </message>
    <message>
        <source>Close the Maintain Keys window before opening another register.</source>
        <translation>Fermez la fenêtre Gérer les clés avant d&apos;ouvrir un autre registre.</translation>
    </message>
    <message>
        <source>Close the Custom Report window before opening another register.</source>
        <translation>Fermez la fenêtre Rapport personnalisé avant d&apos;ouvrir un autre registre.</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>what the History window is about, e.g. &quot;key A1&quot;</extracomment>
        <translation>clé %1</translation>
    </message>
    <message>
        <source>There is no person on display whose history could be shown.</source>
        <translation>Aucune personne n&apos;est affichée ; il n&apos;y a donc pas d&apos;historique à montrer.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Issue Key</source>
        <translation>Remettre une clé</translation>
    </message>
    <message>
        <source>Return Key</source>
        <translation>Restituer une clé</translation>
    </message>
    <message>
        <source>Return All</source>
        <translation>Tout restituer</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
</context>
<context>
    <name>bw::MaintainKeysWindow</name>
    <message>
        <source>Maintain Keys</source>
        <translation>Gérer les clés</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>The Key Code cannot exceed 10 characters.  Add a function to store more key information.</source>
        <translation>Le code de clé ne peut pas dépasser 10 caractères. Ajoutez un accès pour enregistrer plus d&apos;informations sur la clé.</translation>
    </message>
    <message>
        <source>Key Code Too Long</source>
        <translation>Code de clé trop long</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Held Now &amp;By</source>
        <translation>Détenteurs ac&amp;tuels</translation>
    </message>
    <message>
        <source>Add a Func&amp;tion</source>
        <translation>A&amp;jouter un accès</translation>
    </message>
    <message>
        <source>D&amp;elete a Function</source>
        <translation>&amp;Supprimer un accès</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>Pre&amp;mier</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernier</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>No&amp;uveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppr&amp;imer</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>Rech&amp;ercher</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1  (issued %2; marked lost or stolen)</source>
        <extracomment>a holder of the key: name, and the day the key was issued</extracomment>
        <translation>%1  (remise le %2 ; déclarée perdue ou volée)</translation>
    </message>
    <message>
        <source>%1  (issued %2)</source>
        <translation>%1  (remise le %2)</translation>
    </message>
    <message>
        <source>%1  (no issue date; marked lost or stolen)</source>
        <translation>%1  (sans date de remise ; déclarée perdue ou volée)</translation>
    </message>
    <message>
        <source>%1  (no issue date)</source>
        <translation>%1  (sans date de remise)</translation>
    </message>
    <message>
        <source>No one holds this key now.</source>
        <translation>Personne ne détient cette clé actuellement.</translation>
    </message>
    <message>
        <source>No Keys have been entered to find.</source>
        <translation>Aucune clé n&apos;a été saisie ; il n&apos;y a rien à rechercher.</translation>
    </message>
    <message>
        <source>No Keys Entered</source>
        <translation>Aucune clé saisie</translation>
    </message>
    <message>
        <source>Enter the key code to find:</source>
        <translation>Saisissez le code de la clé à rechercher :</translation>
    </message>
    <message>
        <source>Find Key</source>
        <translation>Rechercher une clé</translation>
    </message>
    <message>
        <source>That key was not found.</source>
        <translation>Cette clé est introuvable.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Aucun enregistrement correspondant</translation>
    </message>
    <message>
        <source>Cannot create a key without a Key Code</source>
        <translation>Impossible de créer une clé sans code de clé</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Données manquantes</translation>
    </message>
    <message>
        <source>That Key already exists in the program&apos;s database.  It cannot be added.</source>
        <translation>Cette clé existe déjà dans la base de données du programme. Elle ne peut pas être ajoutée.</translation>
    </message>
    <message>
        <source>Duplicate Key</source>
        <translation>Clé en double</translation>
    </message>
    <message>
        <source>There are People who have been assigned this key.  It Cannot be deleted.</source>
        <translation>Cette clé est attribuée à des personnes. Elle ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Cannot Delete Assigned Key</source>
        <translation>Impossible de supprimer une clé attribuée</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this key?</source>
        <translation>Voulez-vous vraiment supprimer cette clé ?</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>You must click with the mouse to select a function to delete.</source>
        <translation>Vous devez cliquer avec la souris sur un accès pour le sélectionner et le supprimer.</translation>
    </message>
    <message>
        <source>Must Select Function</source>
        <translation>Sélection d&apos;un accès requise</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the selected key function description?</source>
        <translation>Voulez-vous vraiment supprimer la description d&apos;accès sélectionnée ?</translation>
    </message>
    <message>
        <source>Delete Function</source>
        <translation>Supprimer l&apos;accès</translation>
    </message>
    <message>
        <source>The key %1 has been deleted by another user of the register.</source>
        <translation>La clé %1 a été supprimée par un autre utilisateur du registre.</translation>
    </message>
    <message>
        <source>Copie&amp;s Cut</source>
        <translation>E&amp;xemplaires faits</translation>
    </message>
    <message>
        <source>not counted</source>
        <extracomment>shown in the empty box of a key whose copies are not counted</extracomment>
        <translation>non comptés</translation>
    </message>
    <message>
        <source>%1 out: %2 more than were cut</source>
        <extracomment>%1 copies of the key out, %2 more than the register counts as cut</extracomment>
        <translation>%1 sortis : %2 de plus que faits</translation>
    </message>
    <message>
        <source>%1 out (%2 of them lost or stolen), %3 in the cabinet</source>
        <translation>%1 sortis (dont %2 perdus ou volés), %3 dans l’armoire</translation>
    </message>
    <message>
        <source>%1 out, %2 in the cabinet</source>
        <translation>%1 sortis, %2 dans l’armoire</translation>
    </message>
    <message>
        <source>Give the number of copies of %1 that were cut, from 0 to %2, or leave the box empty when they are not counted.</source>
        <translation>Indiquez combien d’exemplaires de %1 ont été faits, de 0 à %2, ou laissez la case vide s’ils ne sont pas comptés.</translation>
    </message>
    <message>
        <source>Copies Cut</source>
        <translation>Exemplaires faits</translation>
    </message>
    <message>
        <source>Another user has deleted this key.</source>
        <translation>Un autre utilisateur a supprimé cette clé.</translation>
    </message>
    <message>
        <source>Add a Ke&amp;y...</source>
        <translation>&amp;Ajouter une clé...</translation>
    </message>
    <message>
        <source>Remo&amp;ve a Key</source>
        <translation>Retirer une c&amp;lé</translation>
    </message>
    <message>
        <source>Opens Everything That These Open</source>
        <translation>Ouvre tout ce qu’ouvrent celles-ci</translation>
    </message>
    <message>
        <source>Enter the code of a key: %1 will open everything that key opens.</source>
        <translation>Saisissez le code d’une clé : %1 ouvrira tout ce qu’ouvre cette clé.</translation>
    </message>
    <message>
        <source>There is no key %1.</source>
        <translation>Il n’existe pas de clé %1.</translation>
    </message>
    <message>
        <source>%1 is the key on display: give another key it opens everything of.</source>
        <translation>%1 est la clé affichée : indiquez une autre clé dont elle ouvrira tout.</translation>
    </message>
    <message>
        <source>%1 already opens everything %2 opens, so %2 cannot also open everything %1 opens: the keys would master each other in a loop.</source>
        <translation>%1 ouvre déjà tout ce qu’ouvre %2, donc %2 ne peut pas aussi ouvrir tout ce qu’ouvre %1 : les clés se commanderaient l’une l’autre en boucle.</translation>
    </message>
    <message>
        <source>Click the key to remove from the list so that it appears highlighted.</source>
        <translation>Cliquez sur la clé à retirer de la liste pour qu’elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>Opens Everythin&amp;g That These Open</source>
        <translation>Ouvre tout &amp;ce qu’ouvrent celles-ci</translation>
    </message>
    <message>
        <source>Lost &amp;Key Impact</source>
        <translation>&amp;Bilan d’une clé perdue</translation>
    </message>
</context>
<context>
    <name>bw::NoRegisterDialog</name>
    <message>
        <source>No Register in This Folder</source>
        <translation>Aucun registre dans ce dossier</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

What would you like to do?</source>
        <translation>Il n&apos;y a pas de registre Brasswick dans %1.

Que souhaitez-vous faire ?</translation>
    </message>
    <message>
        <source>Create a &amp;New, Empty Register Here</source>
        <translation>Créer ici un &amp;nouveau registre vide</translation>
    </message>
    <message>
        <source>Create a &amp;Demo Register Here, to Try the Program</source>
        <translation>Créer ici un registre de &amp;démonstration, pour essayer le programme</translation>
    </message>
    <message>
        <source>&amp;Open a Register in Another Folder...</source>
        <translation>&amp;Ouvrir un registre dans un autre dossier...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.

%2

What would you like to do?</source>
        <translation>Il n&apos;y a pas de registre Brasswick dans %1.

%2

Que souhaitez-vous faire ?</translation>
    </message>
</context>
<context>
    <name>bw::OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>A file is written once, for writing only.</source>
        <translation>Un fichier n&apos;est écrit qu&apos;une fois, en écriture seule.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
</context>
<context>
    <name>bw::OverviewWindow</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Keys out now</source>
        <translation>Clés sorties en ce moment</translation>
    </message>
    <message>
        <source>Keys overdue</source>
        <translation>Clés non restituées à temps</translation>
    </message>
    <message>
        <source>Keys lost or stolen this year</source>
        <translation>Clés perdues ou volées cette année</translation>
    </message>
    <message>
        <source>People holding keys</source>
        <translation>Personnes détenant des clés</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Keys issued and returned in each month</source>
        <translation>Clés remises et restituées chaque mois</translation>
    </message>
    <message>
        <source>Keys out at the end of each month</source>
        <translation>Clés sorties à la fin de chaque mois</translation>
    </message>
    <message>
        <source>The keys most often out</source>
        <translation>Les clés le plus souvent sorties</translation>
    </message>
    <message>
        <source>&amp;Issues and Returns</source>
        <translation>&amp;Remises et restitutions</translation>
    </message>
    <message>
        <source>&amp;Keys Out</source>
        <translation>&amp;Clés sorties</translation>
    </message>
    <message>
        <source>&amp;Most Often Out</source>
        <translation>Les plus &amp;souvent sorties</translation>
    </message>
    <message>
        <source>&amp;Print Chart...</source>
        <translation>&amp;Imprimer le graphique...</translation>
    </message>
    <message>
        <source>Save as P&amp;NG...</source>
        <translation>Enregistrer en P&amp;NG...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>PNG Images (*.png)|*.png</source>
        <translation>Images PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>As of %1. A key is out while it is issued, not returned and not marked lost or stolen.</source>
        <translation>Situation au %1. Une clé est considérée comme sortie tant qu&apos;elle a été remise, n&apos;a pas été restituée et n&apos;a pas été déclarée perdue ou volée.</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Remises</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Restituées</translation>
    </message>
    <message>
        <source>Keys out</source>
        <translation>Clés sorties</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>%1 and %2 are the first and last of the twelve months, with their years</extracomment>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>Keys Issued and Returned, %1</source>
        <translation>Clés remises et restituées, %1</translation>
    </message>
    <message>
        <source>Keys Out at Each Month&apos;s End, %1</source>
        <translation>Clés sorties en fin de mois, %1</translation>
    </message>
    <message>
        <source>No key was issued in the last 12 months</source>
        <translation>Aucune clé n&apos;a été remise au cours des 12 derniers mois</translation>
    </message>
    <message numerus="yes">
        <source>The %n Key(s) Most Often Issued, Last 12 Months</source>
        <translation>
            <numerusform>La %n clé la plus souvent remise au cours des 12 derniers mois</numerusform>
            <numerusform>Les %n clés le plus souvent remises au cours des 12 derniers mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Times issued</source>
        <translation>Nombre de remises</translation>
    </message>
    <message>
        <source>Brasswick</source>
        <translation>Brasswick</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>Le graphique</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the chart as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur.
Voulez-vous plutôt enregistrer le graphique dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Keys Held</source>
        <translation>Clés détenues</translation>
    </message>
</context>
<context>
    <name>bw::PeopleListView</name>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
</context>
<context>
    <name>bw::PeopleSearchBox</name>
    <message>
        <source>%1  (holds %2; 1 key)</source>
        <extracomment>%1 is a person&apos;s name, %2 the key code searched for</extracomment>
        <translation>%1  (détient %2 ; 1 clé)</translation>
    </message>
    <message>
        <source>%1  (holds %2; no keys)</source>
        <translation>%1  (détient %2 ; aucune clé)</translation>
    </message>
    <message>
        <source>%1  (holds %2; %3 keys)</source>
        <translation>%1  (détient %2 ; %3 clés)</translation>
    </message>
    <message>
        <source>%1  (1 key)</source>
        <translation>%1  (1 clé)</translation>
    </message>
    <message>
        <source>%1  (no keys)</source>
        <translation>%1  (aucune clé)</translation>
    </message>
    <message>
        <source>%1  (%2 keys)</source>
        <translation>%1  (%2 clés)</translation>
    </message>
    <message>
        <source>Search people by name or key code (Ctrl+F)</source>
        <translation>Rechercher des personnes par nom ou code de clé (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Rechercher des personnes</translation>
    </message>
    <message>
        <source>People Found</source>
        <translation>Personnes trouvées</translation>
    </message>
    <message>
        <source>No one matches.</source>
        <translation>Aucune correspondance.</translation>
    </message>
    <message>
        <source>%1 of %2 people shown; type more to narrow the list.</source>
        <translation>%1 personnes affichées sur %2 ; tapez la suite pour affiner la liste.</translation>
    </message>
    <message>
        <source>1 person</source>
        <translation>1 personne</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personnes</translation>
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
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Assigned Keys</source>
        <translation>Clés attribuées</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Issu&amp;e Key</source>
        <translation>Reme&amp;ttre une clé</translation>
    </message>
    <message>
        <source>Re&amp;turn Key</source>
        <translation>Re&amp;stituer une clé</translation>
    </message>
    <message>
        <source>Delete Ke&amp;y</source>
        <translation>Supprimer une c&amp;lé</translation>
    </message>
    <message>
        <source>Rep&amp;ort</source>
        <translation>Rapp&amp;ort</translation>
    </message>
    <message>
        <source>Fir&amp;st</source>
        <translation>Pre&amp;mier</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernier</translation>
    </message>
    <message>
        <source>&amp;Add New</source>
        <translation>No&amp;uveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppr&amp;imer</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>No register is open, so the list of people cannot be read.</source>
        <translation>Aucun registre n&apos;est ouvert ; la liste des personnes ne peut donc pas être lue.</translation>
    </message>
    <message>
        <source>No register is open, so the ID counters cannot be read.</source>
        <translation>Aucun registre n&apos;est ouvert ; les compteurs d&apos;ID ne peuvent donc pas être lus.</translation>
    </message>
    <message>
        <source>Key Code</source>
        <extracomment>Key Code is the short code stamped on a physical key; Due Back the day a key must be back; Copy No. the number of the copy stamped on it</extracomment>
        <translation>Code de clé</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Restitution</translation>
    </message>
    <message>
        <source>You must enter a first or last name, or click Cancel</source>
        <translation>Vous devez saisir un prénom ou un nom, ou cliquer sur Annuler</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Nom manquant</translation>
    </message>
    <message>
        <source>This person has been deleted by another user of the register.</source>
        <translation>Cette personne a été supprimée par un autre utilisateur du registre.</translation>
    </message>
    <message>
        <source>Search People</source>
        <translation>Rechercher des personnes</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person first.</source>
        <translation>Enregistrez ou annulez d&apos;abord les modifications de cette personne.</translation>
    </message>
    <message>
        <source>Enter the last name of the person to find:</source>
        <translation>Saisissez le nom de la personne à rechercher :</translation>
    </message>
    <message>
        <source>Find Person</source>
        <translation>Rechercher une personne</translation>
    </message>
    <message>
        <source>That last name was not found.</source>
        <translation>Ce nom est introuvable.</translation>
    </message>
    <message>
        <source>No Records Match</source>
        <translation>Aucun enregistrement correspondant</translation>
    </message>
    <message>
        <source>This person has been deleted by another user while you were editing. Click Update to save what you typed as a new person, or Cancel.</source>
        <translation>Cette personne a été supprimée par un autre utilisateur pendant que vous la modifiiez. Cliquez sur Enregistrer pour enregistrer votre saisie comme nouvelle personne, ou sur Annuler.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this person and all of their key assignments?</source>
        <translation>Voulez-vous vraiment supprimer cette personne et toutes ses attributions de clés ?</translation>
    </message>
    <message>
        <source>Delete Person</source>
        <translation>Supprimer la personne</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Imprimer le reçu</translation>
    </message>
    <message>
        <source>Click the key in the list of the person&apos;s keys, then ask for its receipt.</source>
        <translation>Cliquez sur la clé dans la liste des clés de la personne, puis demandez son reçu.</translation>
    </message>
    <message>
        <source>Another user has changed this person&apos;s keys meanwhile.</source>
        <translation>Un autre utilisateur a modifié entre-temps les clés de cette personne.</translation>
    </message>
    <message>
        <source>Save or cancel the changes to this person before working on their keys.</source>
        <translation>Enregistrez ou annulez les modifications de cette personne avant de travailler sur ses clés.</translation>
    </message>
    <message>
        <source>%1 holds no keys.</source>
        <translation>%1 ne détient aucune clé.</translation>
    </message>
    <message>
        <source>Return All Keys</source>
        <translation>Restituer toutes les clés</translation>
    </message>
    <message>
        <source>Lost or Stolen Key</source>
        <translation>Clé perdue ou volée</translation>
    </message>
    <message>
        <source>Due Back</source>
        <translation>Date limite</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Date limite dépassée</translation>
    </message>
    <message>
        <source>Due back within %1 days</source>
        <translation>À restituer dans les %1 jours</translation>
    </message>
    <message>
        <source>Change Due Date</source>
        <translation>Modifier la date limite</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an e-mail address. Give one such as ann.able@example.org, or leave the box empty.</source>
        <translation>« %1 » n&apos;est pas une adresse électronique. Saisissez-en une comme ann.able@example.org, ou laissez la case vide.</translation>
    </message>
    <message>
        <source>Copy No.</source>
        <translation>N° d’exemplaire</translation>
    </message>
</context>
<context>
    <name>bw::ReceiptTermsDialog</name>
    <message>
        <source>Receipt Terms</source>
        <translation>Conditions du reçu</translation>
    </message>
    <message>
        <source>&amp;Terms Printed on Every Key Receipt</source>
        <translation>&amp;Conditions imprimées sur chaque reçu de clé</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The terms are %1 characters long; a receipt has room for %2. Please shorten them.</source>
        <translation>Les conditions comptent %1 caractères ; un reçu a de la place pour %2. Veuillez les raccourcir.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSession</name>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Could not update locked record.  Do you wish to try again?</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement verrouillé. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>Locked Record</source>
        <translation>Enregistrement verrouillé</translation>
    </message>
    <message>
        <source>The Brasswick database is in use by another user and cannot be opened.  The program will now exit.</source>
        <translation>La base de données Brasswick est utilisée par un autre utilisateur et ne peut pas être ouverte. Le programme va maintenant se fermer.</translation>
    </message>
    <message>
        <source>Database File Already In Use</source>
        <translation>Fichier de base de données déjà utilisé</translation>
    </message>
    <message>
        <source>No register is open.</source>
        <translation>Aucun registre n&apos;est ouvert.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSummaryLabel</name>
    <message>
        <source>No register is open.</source>
        <translation>Aucun registre n&apos;est ouvert.</translation>
    </message>
</context>
<context>
    <name>bw::RegisterSwitcher</name>
    <message>
        <source>A register cannot be created in %1.

%2</source>
        <translation>Impossible de créer un registre dans %1.

%2</translation>
    </message>
    <message>
        <source>New Register</source>
        <translation>Nouveau registre</translation>
    </message>
    <message>
        <source>Open Register</source>
        <translation>Ouvrir un registre</translation>
    </message>
    <message>
        <source>There is no Brasswick register in %1.  Do you wish to create a new, empty register there?</source>
        <translation>Il n&apos;y a pas de registre Brasswick dans %1. Voulez-vous y créer un nouveau registre vide ?</translation>
    </message>
    <message>
        <source>Choose the Folder for the New Register</source>
        <translation>Choisir le dossier du nouveau registre</translation>
    </message>
    <message>
        <source>%1 holds a register already.  Use Open Register to work in it.</source>
        <translation>%1 contient déjà un registre. Utilisez Ouvrir un registre pour y travailler.</translation>
    </message>
</context>
<context>
    <name>bw::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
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
        <translation>Aucune (seulement sur un réseau de confiance)</translation>
    </message>
    <message>
        <source>not kept; or in ~/.netrc</source>
        <translation>non conservé ; ou dans ~/.netrc</translation>
    </message>
    <message>
        <source>only keys overdue</source>
        <extracomment>before a number of days in a box</extracomment>
        <translation>seulement les clés non restituées à temps</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Sa&amp;ve Settings</source>
        <translation>Enre&amp;gistrer les paramètres</translation>
    </message>
    <message>
        <source>Send &amp;E-mail</source>
        <translation>&amp;Envoyer les courriels</translation>
    </message>
    <message>
        <source>&amp;Letters...</source>
        <translation>&amp;Lettres...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The settings are saved.</source>
        <translation>Les paramètres sont enregistrés.</translation>
    </message>
    <message>
        <source>Mail Server</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Serveur</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>Securit&amp;y</source>
        <translation>Sé&amp;curité</translation>
    </message>
    <message>
        <source>Sent &amp;From</source>
        <translation>E&amp;xpéditeur</translation>
    </message>
    <message>
        <source>&amp;User Name</source>
        <translation>Nom d&apos;&amp;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <source>The Office&apos;s Words</source>
        <translation>Texte du bureau des clés</translation>
    </message>
    <message>
        <source>Su&amp;bject</source>
        <translation>O&amp;bjet</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>{name} stands for the person&apos;s name, {keys} for the keys with what they open and when they were due, {date} for today.</source>
        <translation>{name} représente le nom de la personne, {keys} les clés avec leurs accès et leur date limite de restitution, {date} la date du jour.</translation>
    </message>
    <message>
        <source>Also Keys Due &amp;Within</source>
        <translation>Aussi celles à restituer &amp;dans les</translation>
    </message>
    <message>
        <source>Who Is &amp;Reminded</source>
        <translation>&amp;Qui reçoit un rappel</translation>
    </message>
    <message>
        <source>%1: by letter: %2</source>
        <translation>%1 : par lettre : %2</translation>
    </message>
    <message>
        <source>%1 &lt;%2&gt;: by e-mail: %3</source>
        <translation>%1 &lt;%2&gt; : par courriel : %3</translation>
    </message>
    <message>
        <source>No one holds a key to remind them of.</source>
        <translation>Personne ne détient de clé pour laquelle envoyer un rappel.</translation>
    </message>
    <message>
        <source>%1 by e-mail, %2 by letter</source>
        <translation>%1 par courriel, %2 par lettre</translation>
    </message>
    <message numerus="yes">
        <source>%n of these people were reminded today already. Remind them again?</source>
        <translation>
            <numerusform>%n de ces personnes a déjà reçu un rappel aujourd&apos;hui. Lui envoyer un nouveau rappel ?</numerusform>
            <numerusform>%n de ces personnes ont déjà reçu un rappel aujourd&apos;hui. Leur envoyer un nouveau rappel ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the mail server the reminders go through first: its name and the address they are sent from.</source>
        <translation>Définissez d&apos;abord le serveur de messagerie par lequel passent les rappels : son nom et l&apos;adresse depuis laquelle ils sont envoyés.</translation>
    </message>
    <message>
        <source>Sending reminders...</source>
        <translation>Envoi des rappels...</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) sent by e-mail.</source>
        <translation>
            <numerusform>%n rappel envoyé par courriel.</numerusform>
            <numerusform>%n rappels envoyés par courriel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be sent, and are not recorded as sent:</source>
        <translation>
            <numerusform>%n n&apos;a pas pu être envoyé et n&apos;est pas enregistré comme envoyé :</numerusform>
            <numerusform>%n n&apos;ont pas pu être envoyés et ne sont pas enregistrés comme envoyés :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bw::ReportDesigner</name>
    <message>
        <source>Report Files (*.rpt)|*.rpt</source>
        <translation>Fichiers de rapport (*.rpt)|*.rpt</translation>
    </message>
    <message>
        <source>(None)</source>
        <extracomment>No sorting by this field</extracomment>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>Custom Report</source>
        <translation>Rapport personnalisé</translation>
    </message>
    <message>
        <source>Fields, options and sorting</source>
        <translation>Champs, options et tri</translation>
    </message>
    <message>
        <source>Report &amp;Fields</source>
        <translation>&amp;Champs du rapport</translation>
    </message>
    <message>
        <source>Report &amp;Options</source>
        <translation>&amp;Options du rapport</translation>
    </message>
    <message>
        <source>&amp;Sorting</source>
        <translation>T&amp;ri</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Générer le rapport</translation>
    </message>
    <message>
        <source>E&amp;xit Custom Reports</source>
        <translation>&amp;Quitter les rapports personnalisés</translation>
    </message>
    <message>
        <source>&amp;Available Fields</source>
        <translation>Champs &amp;disponibles</translation>
    </message>
    <message>
        <source>Fields to Re&amp;port</source>
        <translation>Champs du ra&amp;pport</translation>
    </message>
    <message>
        <source>Add the field to the report</source>
        <translation>Ajouter le champ au rapport</translation>
    </message>
    <message>
        <source>Remove the field from the report</source>
        <translation>Retirer le champ du rapport</translation>
    </message>
    <message>
        <source>Move the field up</source>
        <translation>Monter le champ</translation>
    </message>
    <message>
        <source>Move the field down</source>
        <translation>Descendre le champ</translation>
    </message>
    <message>
        <source>Details For </source>
        <extracomment>The settings of the field chosen in the list of fields to report</extracomment>
        <translation>Détails de </translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <extracomment>The width of the field&apos;s column in the report</extracomment>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Hide Field</source>
        <translation>&amp;Masquer le champ</translation>
    </message>
    <message>
        <source>Selection Criteria</source>
        <translation>Critères de sélection</translation>
    </message>
    <message>
        <source>&amp;Starts with:</source>
        <translation>Commence p&amp;ar :</translation>
    </message>
    <message>
        <source>&amp;Greater Than</source>
        <translation>&amp;Supérieur à</translation>
    </message>
    <message>
        <source>&amp;Less Than</source>
        <translation>&amp;Inférieur à</translation>
    </message>
    <message>
        <source>Show &amp;Total</source>
        <translation>Affic&amp;her le total</translation>
    </message>
    <message>
        <source>Start &amp;Date</source>
        <translation>Date de dé&amp;but</translation>
    </message>
    <message>
        <source>Select Start Date</source>
        <translation>Sélectionner la date de début</translation>
    </message>
    <message>
        <source>&amp;End Date</source>
        <translation>Date de fi&amp;n</translation>
    </message>
    <message>
        <source>Select End Date</source>
        <translation>Sélectionner la date de fin</translation>
    </message>
    <message>
        <source>T&amp;rue</source>
        <extracomment>Only the rows where this yes/no field is yes</extracomment>
        <translation>&amp;Vrai</translation>
    </message>
    <message>
        <source>Fa&amp;lse</source>
        <extracomment>Only the rows where this yes/no field is no</extracomment>
        <translation>Fa&amp;ux</translation>
    </message>
    <message>
        <source>Start T&amp;ime</source>
        <translation>Heure d&amp;e début</translation>
    </message>
    <message>
        <source>E&amp;nd Time</source>
        <translation>Heure de fi&amp;n</translation>
    </message>
    <message>
        <source>Report &amp;Title</source>
        <translation>&amp;Titre du rapport</translation>
    </message>
    <message>
        <source>Report To</source>
        <translation>Destination du rapport</translation>
    </message>
    <message>
        <source>Scree&amp;n/Printer</source>
        <translation>Écran/Imprim&amp;ante</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>Fichier te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Web Table (html)</source>
        <translation>Tableau &amp;web (html)</translation>
    </message>
    <message>
        <source>Report Orientation</source>
        <translation>Orientation du rapport</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Report Formatting</source>
        <translation>Mise en forme du rapport</translation>
    </message>
    <message>
        <source>Width in &amp;Inches</source>
        <translation>Largeur en po&amp;uces</translation>
    </message>
    <message>
        <source>&amp;Centimeters</source>
        <translation>Centi&amp;mètres</translation>
    </message>
    <message>
        <source>Page N&amp;umber</source>
        <translation>&amp;Numéro de page</translation>
    </message>
    <message>
        <source>Show &amp;Date in Header</source>
        <translation>Afficher la &amp;date dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>P&amp;rimary Sort</source>
        <translation>Tri &amp;principal</translation>
    </message>
    <message>
        <source>S&amp;econdary Sort</source>
        <translation>Tri &amp;secondaire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>The report catalogue %1 cannot be read, so custom reports cannot be designed: %2</source>
        <translation>Le catalogue des rapports %1 ne peut pas être lu ; les rapports personnalisés ne peuvent donc pas être conçus : %2</translation>
    </message>
    <message>
        <source>The report catalogue %1 holds no columns for reports of the kind &quot;%2&quot;, so they cannot be designed.</source>
        <translation>Le catalogue des rapports %1 ne contient aucune colonne pour les rapports du type « %2 » ; ils ne peuvent donc pas être conçus.</translation>
    </message>
    <message>
        <source>At Bottom</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>En bas</translation>
    </message>
    <message>
        <source>In Header</source>
        <extracomment>Where the page number is printed</extracomment>
        <translation>Dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>No Page Numbers</source>
        <translation>Sans numéro de page</translation>
    </message>
    <message>
        <source>You must select a field from the list of available fields to add to the report.</source>
        <translation>Vous devez sélectionner un champ dans la liste des champs disponibles pour l&apos;ajouter au rapport.</translation>
    </message>
    <message>
        <source>You must select a field to remove from the report.</source>
        <translation>Vous devez sélectionner un champ à retirer du rapport.</translation>
    </message>
    <message>
        <source>You must select the field to move up in the list</source>
        <translation>Vous devez sélectionner le champ à monter dans la liste</translation>
    </message>
    <message>
        <source>You must select the field to move down in the list</source>
        <translation>Vous devez sélectionner le champ à descendre dans la liste</translation>
    </message>
    <message>
        <source>You must enter a valid number for the column width</source>
        <translation>Vous devez saisir un nombre valide pour la largeur de colonne</translation>
    </message>
    <message>
        <source>A selection cannot contain the character &quot;;&quot;. Please remove it.</source>
        <translation>Une sélection ne peut pas contenir le caractère « ; ». Veuillez le supprimer.</translation>
    </message>
    <message>
        <source>You must enter a number or leave this selection field blank</source>
        <translation>Vous devez saisir un nombre ou laisser ce champ de sélection vide</translation>
    </message>
    <message>
        <source>You must enter a valid date or leave this selection field blank.</source>
        <translation>Vous devez saisir une date valide ou laisser ce champ de sélection vide.</translation>
    </message>
    <message>
        <source>You must enter a valid time or leave this selection field blank.</source>
        <translation>Vous devez saisir une heure valide ou laisser ce champ de sélection vide.</translation>
    </message>
    <message>
        <source>Custom Report - %1</source>
        <extracomment>%1 is the report file</extracomment>
        <translation>Rapport personnalisé - %1</translation>
    </message>
    <message>
        <source>The report file %1 could not be written: %2</source>
        <translation>Le fichier de rapport %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Do you wish to save the current report?</source>
        <translation>Voulez-vous enregistrer le rapport en cours ?</translation>
    </message>
    <message>
        <source>Save Current Report</source>
        <translation>Enregistrer le rapport en cours</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The report file &apos;%1&apos; already exists.  Do you wish to replace it?</source>
        <translation>Le fichier de rapport « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>This does not appear to be a valid report file for this program.</source>
        <translation>Ce fichier ne semble pas être un fichier de rapport valide pour ce programme.</translation>
    </message>
    <message>
        <source>Invalid Report File</source>
        <translation>Fichier de rapport non valide</translation>
    </message>
</context>
<context>
    <name>bw::ReportOutputWindow</name>
    <message>
        <source>Report Output</source>
        <translation>Résultat du rapport</translation>
    </message>
    <message>
        <source>Report preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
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
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message>
        <source>&amp;Two Pages</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Thumb&amp;nail</source>
        <translation>&amp;Miniatures</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page %1 of %2 so far</source>
        <translation>Page %1 sur %2 pour l&apos;instant</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written: %2</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.
Do you want to save the report as a PDF file instead?</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur.
Voulez-vous plutôt enregistrer le rapport dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>None of the pages chosen is in the report; its last page is %1.</source>
        <translation>Aucune des pages choisies n&apos;est dans le rapport ; sa dernière page est la %1.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1</source>
        <translation>1 page imprimée dans %1</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2</source>
        <translation>%1 pages imprimées dans %2</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être envoyé à l&apos;imprimante %1 : %2</translation>
    </message>
    <message>
        <source>Sent 1 page to %1</source>
        <translation>1 page envoyée à %1</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 pages envoyées à %2</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Impression dans %1...</translation>
    </message>
    <message>
        <source>Sending the report to %1...</source>
        <translation>Envoi du rapport à %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
</context>
<context>
    <name>bw::ReturnAllDialog</name>
    <message>
        <source>Return All Keys</source>
        <translation>Restituer toutes les clés</translation>
    </message>
    <message>
        <source>Keys Still Out</source>
        <translation>Clés encore sorties</translation>
    </message>
    <message>
        <source>Return Date for All of Them</source>
        <translation>Date de restitution pour toutes</translation>
    </message>
    <message>
        <source>You must enter the date on which the keys were returned. Nothing has been recorded.</source>
        <translation>Vous devez saisir la date à laquelle les clés ont été restituées. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Tick the keys that were handed back; none is ticked.</source>
        <translation>Cochez les clés qui ont été rendues ; aucune n&apos;est cochée.</translation>
    </message>
    <message>
        <source>Another user has returned or deleted these keys meanwhile.</source>
        <translation>Un autre utilisateur a restitué ou supprimé ces clés entre-temps.</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2</source>
        <translation>Enregistrer ces clés comme restituées le %1 ?

%2</translation>
    </message>
    <message>
        <source>Record these keys as returned on %1?

%2

Not handed back, and still out:
%3</source>
        <translation>Enregistrer ces clés comme restituées le %1 ?

%2

Non rendues, et toujours sorties :
%3</translation>
    </message>
</context>
<context>
    <name>bw::ReturnKeyDialog</name>
    <message>
        <source>Return a Key</source>
        <translation>Restituer une clé</translation>
    </message>
    <message>
        <source>Select Key to Return</source>
        <translation>Sélectionnez la clé à restituer</translation>
    </message>
    <message>
        <source>Return Date</source>
        <translation>Date de restitution</translation>
    </message>
    <message>
        <source>You must click on the key to be returned so that it appears highlighted.</source>
        <translation>Vous devez cliquer sur la clé à restituer pour qu&apos;elle apparaisse en surbrillance.</translation>
    </message>
    <message>
        <source>You must enter the date on which the key was returned. Nothing has been recorded.</source>
        <translation>Vous devez saisir la date à laquelle la clé a été restituée. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The key %1 has already been returned or deleted by another user.</source>
        <translation>La clé %1 a déjà été restituée ou supprimée par un autre utilisateur.</translation>
    </message>
</context>
<context>
    <name>bw::ServerPasswordDialog</name>
    <message>
        <source>Server Password</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>The password was not accepted. Type the password for the register on the server (%1).</source>
        <translation>Le mot de passe n&apos;a pas été accepté. Saisissez le mot de passe du registre sur le serveur (%1).</translation>
    </message>
    <message>
        <source>Type the password for the register on the server (%1).</source>
        <translation>Saisissez le mot de passe du registre sur le serveur (%1).</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>bw::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
</TS>
