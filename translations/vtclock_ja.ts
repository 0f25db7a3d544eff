<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>キャンセル</translation>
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
        <translation>Web ブラウザーを起動できませんでした。アドレス：

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>ヒント：時計の上でマウスの左ボタンを<byte value="xd"/>
押している間、日付を表示します</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>時計を %1 に保存できませんでした。

%2

時計はプログラムの実行中は保持され、次の変更時に再び保存を試みます。</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>設定ファイルには %1 個の時計があります。1 つのウィンドウに表示できるのは最大 %2 個です。最初の %2 個を表示し、残りはそのままファイルに保持します。</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>時計を保存した後にタイムゾーン データベースが変更され、%n 個の時計を名前でタイムゾーンに対応付けられませんでした。各時計は保存された位置にあるタイムゾーンを表示していますが、別のタイムゾーンである可能性があります。「タイムゾーンを選択」でもう一度選んでください。</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>常に手前に表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>タイムゾーンを選択(&amp;S)</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>12/24 時間表示を切り替え</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>時計を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>時計を削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>バージョン情報…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>%1 のホームページへ</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>タイムゾーン情報を取得できませんでした</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>ローカル時刻</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>このウィンドウが読み込んだ後、時計がウィンドウの外で変更されました（%1 の別のコピー、またはファイル %2 の直接の編集による）。ウィンドウはそこに保存されている時計を表示します。このウィンドウでの最後の変更は保存されていません。</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>%1 の別のコピーがこれらの時計を引き継ぎました。このコピーは保存せずに終了し、もう一方が前面に表示されます。</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>名前を表示(&amp;N)</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1、%2 ずらした時刻を表示中</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>この時計の単一インスタンス名に使う専用フォルダーを用意できなかったため、もう一度起動すると同じ設定ファイルで 2 つ目のウィンドウが開きます。</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>時計を右クリックするとメニューが開きます。時計の上で左ボタンを押し続けると日付が表示されます。</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>左へ移動(&amp;L)</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>右へ移動(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>デスクトップ(&amp;D)</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>すべてのワークスペースに表示(&amp;W)</translation>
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
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>ログイン時に %1 を起動するエントリを書き込む、または削除することができませんでした: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>端にスナップ(&amp;S)</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>タイムゾーンを利用できません</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1、利用できません</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>タイムゾーン %1 はこのシステムのタイムゾーン データベースにありません。タイムゾーンが戻るまで、この時計はそのまま残します。</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>%1 のゾーン ファイルを読み取れません。読み取れるようになると、時計は再び時刻を表示します。</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>ここと同じ時刻</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 時間進み</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 時間 %2 分進み</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 時間遅れ</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 時間 %2 分遅れ</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>起動時にファイルを読み取れなかったため、置き換えません。</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>このファイルは読み取り専用です。</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>このファイルは別のユーザーのファイルへのリンクのため、読み込みも置き換えも行いません。</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>このファイルは他のユーザーが変更できるフォルダー内のリンクのため、読み込みも置き換えも行いません。</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>タイムゾーンの選択</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>都市、国、タイムゾーン</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>タイムゾーンを検索</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>別名：</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>「%1」に一致するタイムゾーンはありません</translation>
    </message>
</context>
</TS>
