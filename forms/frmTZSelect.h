// The zone selection dialog: every catalogue zone in catalogue order, and the alias.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "ControlTypes.h"

namespace vt {

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class TTZSelectDlg : public QDialog {
public:
    explicit TTZSelectDlg(QWidget* owner);

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QListWidget* TZListBox;
    QLineEdit* AliasEdit;
    QLabel* Label1;

    // The selected row, -1 for none; setting it raises no click.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Puts the selected zone's display name into the alias field.
    void SelectionToAlias();

    void TZListBoxClick(QObject* Sender);
    void TZListBoxDblClick(QObject* Sender);
    void TZListBoxKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void TZListBoxMouseUp(QObject* Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X,
                          int Y);

    // Closing other than through OK or Cancel is a cancel too.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vt
