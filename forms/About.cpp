#include "forms/About.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>

#include "forms/Fonts.h"
#include "forms/HomePage.h"

namespace vt {

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About"));
    setFont(WindowFont());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vtclock.png")));
    setFixedSize(297, 182);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 137);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(125, 154, 49, 23);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    ProductName = new QLabel(QStringLiteral("Vantri.Clock 1.0"), Panel1);
    ProductName->setGeometry(64, 8, 161, 13);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Copyright =
        new QLabel(QStringLiteral("Copyright \u00a9 2026 Halcyra\nAll rights reserved."), Panel1);
    Copyright->move(64, 24);
    Copyright->setAlignment(Qt::AlignCenter);
    Copyright->adjustSize();

    QorURLLabel1 = new TQorURLLabel(Panel1);
    QFont linkFont = QorURLLabel1->font();
    linkFont.setPixelSize(16);
    QorURLLabel1->setFont(linkFont);
    QorURLLabel1->move(64, 56);
    QorURLLabel1->SetCaption(QStringLiteral("Visit halcyra.example"));
    QorURLLabel1->URL = QString::fromUtf8(kHomePage);

    Label1 = new QLabel(
        QStringLiteral("HINT: to see the date, \r\npress left mouse button on the clock"), Panel1);
    Label1->move(64, 96);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->adjustSize();

    OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vt
