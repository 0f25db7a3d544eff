<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Annulla</translation>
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
        <translation>Impossibile avviare un browser web. L&apos;indirizzo è:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>SUGGERIMENTO: per vedere la data, tieni premuto<byte value="xd"/>
il tasto sinistro del mouse sull&apos;orologio</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>Non è stato possibile salvare gli orologi in %1.

%2

Vengono conservati finché il programma è in esecuzione e il salvataggio verrà ritentato alla prossima modifica.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>Il file delle impostazioni contiene %1 orologi; una finestra ne mostra al massimo %2. Vengono mostrati i primi %2, gli altri restano invariati nel file.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>Il database dei fusi orari è cambiato da quando gli orologi sono stati salvati, e %n orologio non è stato associato al suo fuso tramite il nome. Ora mostra il fuso nella posizione salvata, che può essere un altro: scegli di nuovo il suo fuso con «Seleziona fuso orario».</numerusform>
            <numerusform>Il database dei fusi orari è cambiato da quando gli orologi sono stati salvati, e %n orologi non sono stati associati al loro fuso tramite il nome. Ognuno mostra ora il fuso nella posizione salvata, che può essere un altro: scegli di nuovo il suo fuso con «Seleziona fuso orario».</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Seleziona fuso orario</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>Alterna formato 12/24 ore</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;Aggiungi orologio</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>&amp;Rimuovi orologio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Vai al sito di %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>Impossibile ottenere le informazioni sui fusi orari</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Gli orologi sono stati modificati fuori da questa finestra dopo che li ha letti: da un&apos;altra copia di %1 o direttamente nel file %2. La finestra ora mostra gli orologi come sono salvati lì; la sua ultima modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Un&apos;altra copia di %1 ha preso in carico questi orologi. Questa copia si chiude senza salvare; l&apos;altra passa in primo piano.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>Mostra i &amp;nomi</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, ora spostata di %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>Impossibile ottenere una cartella privata per il nome di istanza unica dell&apos;orologio: un altro avvio aprirà quindi una seconda finestra sullo stesso file di impostazioni.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Fai clic destro su un orologio per aprire il menu. Tieni premuto il tasto sinistro su un orologio per vederne la data.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Sposta a sinis&amp;tra</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Sposta a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Scri&amp;vania</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>Mostra su tutte le &amp;aree di lavoro</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Opacità</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>A&amp;vvia all’accesso</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>Impossibile scrivere o rimuovere la voce che avvia %1 all’accesso: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>Aggancia ai &amp;bordi</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>fuso non disponibile</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, non disponibile</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>Il fuso %1 non è nel database dei fusi orari di questo sistema. L&apos;orologio viene conservato e mostrerà di nuovo l&apos;ora quando il fuso sarà disponibile.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>Il file del fuso %1 non può essere letto. L&apos;orologio mostrerà di nuovo l&apos;ora appena possibile.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>stessa ora di qui</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 h avanti</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min avanti</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h indietro</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min indietro</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>Impossibile leggere il file all&apos;avvio, quindi non viene sostituito.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Il file è protetto da scrittura.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>Il file è un collegamento al file di un altro utente, quindi non viene né letto né sostituito.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>Il file è un collegamento in una cartella che altri utenti possono modificare, quindi non viene né letto né sostituito.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Selezione fuso orario</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Città, paese o fuso</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Cerca un fuso</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Nessun fuso corrisponde a «%1»</translation>
    </message>
</context>
</TS>
