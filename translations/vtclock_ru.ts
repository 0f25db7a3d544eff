<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Отмена</translation>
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
        <translation>Не удалось запустить веб-браузер. Адрес:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Посетить %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>СОВЕТ: чтобы увидеть дату, удерживайте<byte value="xd"/>
левую кнопку мыши на часах</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>Не удалось сохранить часы в %1.

%2

Они сохраняются, пока программа работает, и попытка сохранения повторится при следующем изменении.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>В файле настроек часов: %1, а в окне помещается не более %2. Показаны первые %2, остальные сохранены в файле без изменений.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>База часовых поясов изменилась после сохранения часов. Часов, которые не удалось сопоставить с поясом по названию: %n. Они показывают пояс, стоящий теперь на сохранённой позиции, и он может оказаться другим: выберите пояс заново через «Выбрать часовой пояс».</numerusform>
            <numerusform>База часовых поясов изменилась после сохранения часов. Часов, которые не удалось сопоставить с поясом по названию: %n. Они показывают пояс, стоящий теперь на сохранённой позиции, и он может оказаться другим: выберите пояс заново через «Выбрать часовой пояс».</numerusform>
            <numerusform>База часовых поясов изменилась после сохранения часов. Часов, которые не удалось сопоставить с поясом по названию: %n. Они показывают пояс, стоящий теперь на сохранённой позиции, и он может оказаться другим: выберите пояс заново через «Выбрать часовой пояс».</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Выбрать часовой пояс</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>Переключить формат 12/24 часа</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;Добавить часы</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>&amp;Удалить часы</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Перейти на сайт %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>Не удалось получить сведения о часовых поясах</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Часы были изменены вне этого окна после того, как оно их прочитало: другим экземпляром %1 или прямо в файле %2. Теперь окно показывает часы так, как они там сохранены; его последнее изменение не сохранено.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Другой экземпляр %1 взял эти часы на себя. Этот экземпляр закрывается без сохранения; другой выводится на передний план.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>Показывать подп&amp;иси</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, время сдвинуто на %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>Не удалось получить личную папку для имени единственного экземпляра часов, поэтому при следующем запуске откроется второе окно с тем же файлом настроек.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Щёлкните правой кнопкой по часам, чтобы открыть меню. Удерживайте левую кнопку на часах, чтобы увидеть дату.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Сдвинуть в&amp;лево</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Сдвинуть вп&amp;раво</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Рабочий &amp;стол</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>На всех рабочих &amp;столах</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Непрозрачность</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Запускать при &amp;входе</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>Не удалось записать или удалить запись, которая запускает %1 при входе в систему: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>&amp;Прилипать к краям</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>пояс недоступен</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, недоступен</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>Пояса %1 нет в базе часовых поясов этой системы. Часы сохранены и снова покажут время, когда пояс появится.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>Не удаётся прочитать файл пояса %1. Часы снова покажут время, как только это станет возможно.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>то же время, что и здесь</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>на %1 ч вперёд</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>на %1 ч %2 мин вперёд</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>на %1 ч назад</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>на %1 ч %2 мин назад</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>Файл не удалось прочитать при запуске, поэтому он не заменяется.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>Файл защищён от записи.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>Файл является ссылкой на файл другого пользователя, поэтому он не читается и не заменяется.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>Файл является ссылкой в папке, которую могут изменять другие пользователи, поэтому он не читается и не заменяется.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Выбор часового пояса</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Город, страна или пояс</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Найти часовой пояс</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Подпись:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Ничего не найдено по запросу «%1»</translation>
    </message>
</context>
</TS>
