<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vt::Shell</name>
    <message>
        <source>No web browser could be started. The address is:

%1</source>
        <translation>No se pudo iniciar ningún navegador web. La dirección es:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>CONSEJO: para ver la fecha, mantenga pulsado<byte value="xd"/>
el botón izquierdo del ratón sobre el reloj</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>No se pudieron guardar los relojes en %1.

%2

Se conservan mientras el programa esté en marcha y se intentará guardarlos de nuevo con el próximo cambio.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>El archivo de configuración contiene %1 relojes; una ventana muestra como máximo %2. Se muestran los %2 primeros y los demás se conservan tal cual en el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>La base de datos de zonas ha cambiado desde que se guardaron los relojes, y %n reloj no se pudo asociar a su zona por el nombre. Ahora muestra la zona de su posición guardada, que puede ser otra: vuelva a elegir su zona con «Seleccionar zona horaria».</numerusform>
            <numerusform>La base de datos de zonas ha cambiado desde que se guardaron los relojes, y %n relojes no se pudieron asociar a su zona por el nombre. Cada uno muestra ahora la zona de su posición guardada, que puede ser otra: vuelva a elegir su zona con «Seleccionar zona horaria».</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Seleccionar zona horaria</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>Cambiar entre formato de 12 y 24 horas</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;Añadir reloj</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>&amp;Quitar reloj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Ir al sitio web de %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>No se pudo obtener la información de zonas horarias</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Los relojes se modificaron fuera de esta ventana después de que los leyera: en otra copia de %1 o directamente en el archivo %2. La ventana muestra ahora los relojes tal como están guardados allí; su último cambio no se guardó.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Otra copia de %1 ha tomado el control de estos relojes. Esta copia se cierra sin guardar; la otra pasa al primer plano.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>Mostrar &amp;nombres</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, hora desplazada en %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>No se pudo obtener una carpeta privada para el nombre de instancia única del reloj, así que otro inicio del reloj abrirá una segunda ventana con el mismo archivo de configuración.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Haga clic derecho en un reloj para abrir el menú. Mantenga pulsado el botón izquierdo sobre un reloj para ver su fecha.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Mover a la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Escritorio</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>Mostrar en todos los &amp;espacios de trabajo</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Opacidad</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>No se pudo escribir ni quitar la entrada que inicia %1 al iniciar sesión: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>&amp;Ajustar a los bordes</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>zona no disponible</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, no disponible</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>La zona %1 no está en la base de datos de zonas de este sistema. El reloj se conserva para cuando vuelva.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>No se puede leer el archivo de la zona %1. El reloj volverá a mostrar la hora en cuanto se pueda.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>misma hora que aquí</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 h más</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min más</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h menos</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min menos</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>No se pudo leer el archivo al iniciar, así que no se reemplaza.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>El archivo está protegido contra escritura.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>El archivo es un enlace a un archivo de otro usuario, por lo que no se lee ni se reemplaza.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>El archivo es un enlace en una carpeta que otros usuarios pueden modificar, por lo que no se lee ni se reemplaza.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Selección de zona horaria</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Ciudad, país o zona</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Buscar una zona</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Ninguna zona coincide con «%1»</translation>
    </message>
</context>
</TS>
