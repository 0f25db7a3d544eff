#include "forms/About.h"

#include <QtGui/QIcon>
#include <algorithm>

#include "forms/DialogText.h"
#include "forms/Fonts.h"
#include "forms/HomePage.h"

namespace vt {

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("About"));
    setFont(WindowFont());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vtclock.png")));
    setFixedSize(297, 182);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 137);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    OKButton = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    OKButton->setGeometry(125, 154, 49, 23);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    ProductName = new QLabel(QStringLiteral("Vantri.Clock 1.0"), Panel1);
    ProductName->setGeometry(64, 8, 161, 13);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Copyright = new QLabel(
        QStringLiteral("Copyright \u00a9 2026 Halcyra\n") + tr("All rights reserved."), Panel1);
    Copyright->move(64, 24);
    Copyright->setAlignment(Qt::AlignCenter);
    Copyright->adjustSize();

    QorURLLabel1 = new TQorURLLabel(Panel1);
    QFont linkFont = QorURLLabel1->font();
    linkFont.setPixelSize(16);
    QorURLLabel1->setFont(linkFont);
    QorURLLabel1->move(64, 56);
    //: %1 is the maker's web address.
    QorURLLabel1->SetCaption(tr("Visit %1").arg(QStringLiteral("halcyra.example")));
    QorURLLabel1->URL = QString::fromUtf8(kHomePage);

    Label1 =
        new QLabel(tr("HINT: to see the date, \r\npress left mouse button on the clock"), Panel1);
    Label1->move(64, 96);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->adjustSize();

    // A longer translation moves left rather than past the panel's edge.
    for (QWidget* text : {static_cast<QWidget*>(Copyright), static_cast<QWidget*>(QorURLLabel1),
                          static_cast<QWidget*>(Label1)}) {
        text->adjustSize();
        const int room = Panel1->width() - 8 - text->width();
        if (text->x() > room) {
            text->move(std::max(8, room), text->y());
        }
    }
    OKButton->setFocus();
    MirrorForLayoutDirection(*this);
}

}  // namespace vt
