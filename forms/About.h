// The about box: product and version, the maker, a link to the maker's home page and
// how to see a clock's date.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "components/QorURLLabel.h"

namespace vt {

class TAboutBox : public QDialog {
    // For tr(): the words are looked up under this class.
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner = nullptr);

    QFrame* Panel1;
    QPushButton* OKButton;
    QLabel* ProductName;
    QLabel* Copyright;
    TQorURLLabel* QorURLLabel1;
    QLabel* Label1;
};

}  // namespace vt
