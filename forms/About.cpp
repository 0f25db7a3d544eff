#include "forms/About.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <algorithm>

#include "forms/DialogText.h"
#include "forms/Fonts.h"
#include "forms/HomePage.h"

namespace vt {

namespace {

constexpr int kPanelWidth = 281;
constexpr int kTextLeft = 64;  // where the panel's texts begin
constexpr int kPanelMargin = 8;

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("About"));
    setFont(WindowFont());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vtclock.png")));
    // A dialog owned by the clock window would take the window's direction, which stays
    // left to right.
    setLayoutDirection(QGuiApplication::layoutDirection());

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    OKButton = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    OKButton->setFixedSize(std::max(49, ButtonWidth(*OKButton)), 23);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    ProductName = new QLabel(QStringLiteral("Vantri.Clock 1.0"), Panel1);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->setFixedWidth(161);

    // The maker's line reads left to right within a right-to-left sentence's paragraph.
    Copyright = new QLabel(NameInSentence(QStringLiteral("Copyright \u00a9 2026 Halcyra")) + u'\n' +
                               tr("All rights reserved."),
                           Panel1);
    Copyright->setAlignment(Qt::AlignCenter);

    QorURLLabel1 = new TQorURLLabel(Panel1);
    QFont linkFont = QorURLLabel1->font();
    linkFont.setPixelSize(16);
    QorURLLabel1->setFont(linkFont);
    //: %1 is the maker's web address.
    QorURLLabel1->SetCaption(tr("Visit %1").arg(NameInSentence(QStringLiteral("halcyra.example"))));
    QorURLLabel1->URL = QString::fromUtf8(kHomePage);

    Label1 =
        new QLabel(tr("HINT: to see the date, \r\npress left mouse button on the clock"), Panel1);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The texts stand in a column at the same heights in every language; a longer
    // translation moves the column towards the panel's edge, then widens the panel.
    int widest = ProductName->width();
    for (QLabel* text : {Copyright, static_cast<QLabel*>(QorURLLabel1), Label1}) {
        text->setMinimumWidth(std::max(text->sizeHint().width(), InkWidth(*text)));
        widest = std::max(widest, text->minimumWidth());
    }
    const int panelWidth = std::max(kPanelWidth, widest + 2 * kPanelMargin);
    const int textLeft = std::clamp(panelWidth - kPanelMargin - widest, kPanelMargin, kTextLeft);
    auto* texts = new QVBoxLayout(Panel1);
    const int frame = Panel1->frameWidth();  // the layout starts inside the frame
    texts->setContentsMargins(textLeft - frame, kPanelMargin - frame, kPanelMargin - frame,
                              kPanelMargin - frame);
    texts->setSpacing(0);
    struct Row {
        QWidget* text;
        int height;  // from its top to the next text's
    };
    for (const Row& row :
         {Row{ProductName, 16}, Row{Copyright, 32}, Row{QorURLLabel1, 40}, Row{Label1, 0}}) {
        row.text->setMinimumHeight(row.height);
        texts->addWidget(row.text, 0, Qt::AlignLeading | Qt::AlignTop);
    }
    texts->addStretch();
    Panel1->setMinimumSize(panelWidth, 137);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, 5);
    layout->setSpacing(9);
    layout->addWidget(Panel1);
    // Centred under the panel, a pixel to the right as the box always had it.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(2, 0, 0, 0);
    buttonRow->addWidget(OKButton, 0, Qt::AlignHCenter);
    layout->addLayout(buttonRow);
    setFixedSize(QSize(297, 182).expandedTo(layout->minimumSize()));
    OKButton->setFocus();
}

}  // namespace vt
