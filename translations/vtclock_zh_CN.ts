<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>vt::Shell</name>
    <message>
        <source>No web browser could be started. The address is:

%1</source>
        <translation>无法启动网页浏览器。地址为：

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>保留所有权利。</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>访问 %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>提示：要查看日期，<byte value="xd"/>
请在时钟上按住鼠标左键</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>无法将时钟保存到 %1。

%2

程序运行期间时钟会保留，下次更改时将再次尝试保存。</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>设置文件包含 %1 个时钟；一个窗口最多显示 %2 个。显示前 %2 个，其余的按原样保留在文件中。</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>保存时钟后时区数据库已更改，有 %n 个时钟无法按名称匹配到其时区。每个时钟现在显示其保存位置上的时区，这可能是另一个时区：请通过“选择时区”重新选择。</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>总在最前(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>选择时区(&amp;S)</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>切换 12/24 小时制</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>添加时钟(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>删除时钟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>关于…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>访问 %1 主页</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>无法获取时区信息</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>自此窗口读取时钟以来，时钟已在窗口之外被更改：由另一个 %1 实例，或直接在文件 %2 中。窗口现在显示其中保存的时钟；本窗口最后的更改未保存。</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>另一个 %1 实例已接管这些时钟。此实例将不保存而关闭；另一个实例将显示在前面。</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>显示名称(&amp;N)</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1，时间已偏移 %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>无法为此时钟的单实例名称获取私有文件夹，因此再次启动时钟会以同一设置文件打开第二个窗口。</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>右键单击时钟可打开菜单。在时钟上按住左键可查看日期。</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>左移(&amp;L)</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>右移(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>桌面(&amp;D)</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>在所有工作区显示(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>不透明度(&amp;O)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>无法写入或删除在登录时启动 %1 的条目：%2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>吸附到边缘(&amp;S)</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>时区不可用</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1，不可用</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>此系统的时区数据库中没有时区 %1。该时钟会保留下来，时区恢复后继续显示时间。</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>无法读取 %1 的时区文件。一旦可以读取，时钟将重新显示时间。</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>与本地时间相同</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>早 %1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>早 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>晚 %1 小时</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>晚 %1 小时 %2 分钟</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>启动时无法读取该文件，因此不会替换它。</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>该文件受写保护。</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>该文件是指向其他用户文件的链接，因此既不会读取也不会替换。</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>该文件是位于其他用户可修改的文件夹中的链接，因此既不会读取也不会替换。</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>选择时区</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>城市、国家或时区</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>查找时区</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>没有与“%1”匹配的时区</translation>
    </message>
</context>
</TS>
