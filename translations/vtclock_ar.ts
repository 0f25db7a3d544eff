<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>vt::Shell</name>
    <message>
        <source>No web browser could be started. The address is:

%1</source>
        <translation>تعذّر تشغيل متصفح ويب. العنوان هو:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>زيارة %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>تلميح: لعرض التاريخ، اضغط مع الاستمرار على<byte value="xd"/>
زر الفأرة الأيسر فوق الساعة</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>تعذّر حفظ الساعات في %1.

%2

يُحتفظ بها ما دام البرنامج يعمل، وستُعاد محاولة الحفظ عند التغيير التالي.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>يحتوي ملف الإعدادات على %1 ساعة؛ وتعرض النافذة %2 ساعة على الأكثر. تُعرض أول %2 ساعة، وتبقى البقية في الملف كما هي.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة %n ساعة مع مناطقها بالاسم. تعرض كلٌّ منها الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة ساعة واحدة (%n) مع منطقتها بالاسم. تعرض الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة ساعتين (%n) مع منطقتيهما بالاسم. تعرض كلٌّ منهما الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة %n ساعات مع مناطقها بالاسم. تعرض كلٌّ منها الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة %n ساعة مع مناطقها بالاسم. تعرض كلٌّ منها الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
            <numerusform>تغيّرت قاعدة بيانات المناطق الزمنية منذ حفظ الساعات، وتعذّرت مطابقة %n ساعة مع مناطقها بالاسم. تعرض كلٌّ منها الآن المنطقة الموجودة في موضعها المحفوظ، وقد تكون منطقة أخرى: اختر منطقتها من جديد عبر «تحديد المنطقة الزمنية».</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>&amp;دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;تحديد المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>التبديل بين نظام 12 و24 ساعة</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;إضافة ساعة</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>إ&amp;زالة الساعة</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>حول…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>الانتقال إلى الصفحة الرئيسية لـ %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>تعذّر الحصول على معلومات المناطق الزمنية</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>التوقيت المحلي</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>تغيّرت الساعات خارج هذه النافذة منذ أن قرأتها: من نسخة أخرى من %1، أو في الملف %2 نفسه. تعرض النافذة الآن الساعات كما حُفظت هناك؛ ولم يُحفظ آخر تغيير أُجري فيها.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>تولّت نسخة أخرى من %1 هذه الساعات. تُغلق هذه النسخة دون حفظ، وتظهر النسخة الأخرى في المقدمة.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>إظهار الأ&amp;سماء</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1، الوقت مُزاح بمقدار %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>تعذّر الحصول على مجلد خاص لاسم النسخة الوحيدة من الساعة، لذا سيفتح تشغيل آخر للساعة نافذة ثانية على ملف الإعدادات نفسه.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>انقر بزر الفأرة الأيمن على ساعة لفتح القائمة. اضغط مطولًا بالزر الأيسر على ساعة لرؤية تاريخها.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>&amp;نقل يسارًا</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>نقل ي&amp;مينًا</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>س&amp;طح المكتب</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>إظهار في &amp;كل مساحات العمل</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>ال&amp;عتامة</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>التشغيل عند ت&amp;سجيل الدخول</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>تعذّرت كتابة أو إزالة المدخل الذي يشغّل %1 عند تسجيل الدخول: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>الالتصاق بال&amp;حواف</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>المنطقة غير متاحة</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1، غير متاحة</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>المنطقة %1 غير موجودة في قاعدة بيانات المناطق الزمنية لهذا النظام. يُحتفظ بالساعة إلى أن تعود.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>تعذّرت قراءة ملف المنطقة %1. ستعرض الساعة الوقت مجددًا حالما يصبح ذلك ممكنًا.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>التوقيت نفسه كما هنا</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>تسبق بـ%1 س</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>تسبق بـ%1 س و%2 د</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>تتأخر بـ%1 س</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>تتأخر بـ%1 س و%2 د</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>تعذّرت قراءة الملف عند البدء، لذا لن يُستبدل.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>الملف محمي من الكتابة.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>الملف رابط إلى ملف يملكه مستخدم آخر، لذا لا تتم قراءته ولا استبداله.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>الملف رابط في مجلد يمكن لمستخدمين آخرين تغييره، لذا لا تتم قراءته ولا استبداله.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>اختيار المنطقة الزمنية</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>مدينة أو بلد أو منطقة</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>البحث عن منطقة</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>الاسم المستعار:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>لا توجد منطقة تطابق «%1»</translation>
    </message>
</context>
</TS>
