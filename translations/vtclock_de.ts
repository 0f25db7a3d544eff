<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Abbrechen</translation>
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
        <translation>Es konnte kein Webbrowser gestartet werden. Die Adresse lautet:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>TIPP: Für das Datum die linke<byte value="xd"/>
Maustaste auf der Uhr gedrückt halten</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>Die Uhren konnten nicht in %1 gespeichert werden.

%2

Sie bleiben erhalten, solange das Programm läuft, und das Speichern wird bei der nächsten Änderung erneut versucht.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>Die Einstellungsdatei enthält %1 Uhren; ein Fenster zeigt höchstens %2. Die ersten %2 werden angezeigt, die übrigen bleiben unverändert in der Datei.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>Die Zeitzonendatenbank hat sich seit dem Speichern der Uhren geändert, und %n gespeicherte Uhr konnte ihrer Zone nicht über den Namen zugeordnet werden. Sie zeigt jetzt die Zone an ihrer gespeicherten Position, die eine andere sein kann: Wählen Sie ihre Zone erneut mit „Zeitzone wählen“.</numerusform>
            <numerusform>Die Zeitzonendatenbank hat sich seit dem Speichern der Uhren geändert, und %n gespeicherte Uhren konnten ihrer Zone nicht über den Namen zugeordnet werden. Jede zeigt jetzt die Zone an ihrer gespeicherten Position, die eine andere sein kann: Wählen Sie ihre Zone erneut mit „Zeitzone wählen“.</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Zeitzone wählen</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>12-/24-Stunden-Anzeige umschalten</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>Uhr &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>Uhr &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Zur Homepage von %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>Die Zeitzonen-Informationen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Die Uhren wurden außerhalb dieses Fensters geändert, seit es sie gelesen hat: von einer anderen Kopie von %1 oder direkt in der Datei %2. Das Fenster zeigt jetzt die Uhren so, wie sie dort gespeichert sind; seine eigene letzte Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Eine andere Kopie von %1 hat diese Uhren übernommen. Diese Kopie wird ohne Speichern geschlossen; die andere wird in den Vordergrund geholt.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>&amp;Namen anzeigen</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, um %2 verschoben</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>Für den Namen, unter dem spätere Starts diese Uhr finden, ließ sich kein privater Ordner anlegen. Ein weiterer Start öffnet daher ein zweites Fenster mit derselben Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Ein Rechtsklick auf eine Uhr öffnet das Menü. Halten Sie die linke Maustaste auf einer Uhr gedrückt, um ihr Datum zu sehen.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Nach &amp;links verschieben</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Nach &amp;rechts verschieben</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>Auf allen &amp;Arbeitsflächen zeigen</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Deckkraft</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Bei der Anmeldung s&amp;tarten</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>Der Eintrag, der %1 bei der Anmeldung startet, konnte nicht geschrieben oder entfernt werden: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>An Kanten &amp;einrasten</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>Zone nicht verfügbar</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, nicht verfügbar</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>Die Zone %1 ist nicht in der Zeitzonendatenbank dieses Systems. Die Uhr bleibt erhalten und zeigt die Zeit wieder an, sobald die Zone verfügbar ist.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>Die Zonendatei von %1 kann nicht gelesen werden. Die Uhr zeigt die Zeit wieder an, sobald das möglich ist.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>gleiche Zeit wie hier</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 Std. voraus</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 Std. %2 Min. voraus</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 Std. zurück</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 Std. %2 Min. zurück</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>Die Datei konnte beim Start nicht gelesen werden und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>Die Datei ist eine Verknüpfung zur Datei eines anderen Benutzers; sie wird daher weder gelesen noch ersetzt.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>Die Datei ist eine Verknüpfung in einem Ordner, den andere Benutzer ändern dürfen; sie wird daher weder gelesen noch ersetzt.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Zeitzone wählen</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Stadt, Land oder Zone</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Zone suchen</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Keine Zone für „%1“ gefunden</translation>
    </message>
</context>
</TS>
