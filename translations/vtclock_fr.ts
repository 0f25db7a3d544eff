<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vt::Shell</name>
    <message>
        <source>No web browser could be started. The address is:

%1</source>
        <translation>Aucun navigateur web n’a pu être lancé. L’adresse est&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>ASTUCE&#xa0;: pour voir la date, maintenez le bouton<byte value="xd"/>
gauche de la souris enfoncé sur l’horloge</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>Les horloges n’ont pas pu être enregistrées dans %1.

%2

Elles sont conservées tant que le programme est ouvert, et l’enregistrement sera retenté à la prochaine modification.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>Le fichier de réglages contient %1 horloges&#x202f;; une fenêtre en affiche au plus %2. Les %2 premières sont affichées, les autres restent telles quelles dans le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>La base des fuseaux horaires a changé depuis l’enregistrement des horloges, et %n horloge n’a pas pu être associée à son fuseau par son nom. Elle affiche maintenant le fuseau situé à sa position enregistrée, qui peut en être un autre&#xa0;: choisissez de nouveau son fuseau avec «&#xa0;Choisir le fuseau horaire&#xa0;».</numerusform>
            <numerusform>La base des fuseaux horaires a changé depuis l’enregistrement des horloges, et %n horloges n’ont pas pu être associées à leur fuseau par leur nom. Chacune affiche maintenant le fuseau situé à sa position enregistrée, qui peut en être un autre&#xa0;: choisissez de nouveau son fuseau avec «&#xa0;Choisir le fuseau horaire&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Choisir le fuseau horaire</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>Basculer entre 12 h et 24 h</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;Ajouter une horloge</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>&amp;Supprimer l’horloge</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Aller sur le site de %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>Impossible d’obtenir les informations de fuseau horaire</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Les horloges ont été modifiées en dehors de cette fenêtre depuis qu’elle les a lues&#xa0;: par une autre instance de %1, ou directement dans le fichier %2. La fenêtre affiche maintenant les horloges telles qu’elles y sont enregistrées&#xa0;; sa propre dernière modification n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Une autre instance de %1 a repris ces horloges. Cette instance se ferme sans enregistrer&#xa0;; l’autre passe au premier plan.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>Afficher les &amp;noms</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, heure décalée de %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>Aucun dossier privé n’a pu être obtenu pour le nom d’instance unique de l’horloge&#xa0;: un autre lancement ouvrira donc une seconde fenêtre sur le même fichier de réglages.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Un clic droit sur une horloge ouvre le menu. Maintenez le bouton gauche de la souris enfoncé sur une horloge pour voir sa date.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Déplacer à &amp;gauche</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Déplacer à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Bureau</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>Afficher sur tous les &amp;espaces de travail</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Opacité</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>&amp;Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>L’entrée qui lance %1 à l’ouverture de session n’a pas pu être écrite ou supprimée : %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>&amp;Aimanter aux bords</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>fuseau indisponible</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, indisponible</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>Le fuseau %1 ne figure pas dans la base des fuseaux horaires de ce système. L’horloge est conservée jusqu’au retour du fuseau.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>Le fichier du fuseau %1 est illisible. L’horloge affichera de nouveau l’heure dès que possible.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>même heure qu’ici</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 h d’avance</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min d’avance</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h de retard</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min de retard</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>Le fichier n’a pas pu être lu au démarrage&#x202f;; il n’est donc pas remplacé.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Le fichier est protégé en écriture.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>Le fichier est un lien vers un fichier d’un autre utilisateur&#x202f;; il n’est donc ni lu ni remplacé.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>Le fichier est un lien dans un dossier que d’autres utilisateurs peuvent modifier&#x202f;; il n’est donc ni lu ni remplacé.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Choix du fuseau horaire</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Ville, pays ou fuseau</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Rechercher un fuseau</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias&#xa0;:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Aucun fuseau ne correspond à «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
</TS>
