// The zone selection dialog: every catalogue zone in catalogue order, and the alias.
#pragma once

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <vector>

#include "components/ControlTypes.h"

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

    // Selects the row and scrolls it into view; raises no click.
    void OpenOn(int index);
    // The alias the dialog opens with. A default one (a zone's display name, the new
    // clock's "Local time", nothing) gives way to the zone the user picks; one the user
    // typed stays.
    void SetAlias(const QString& alias);

    // Puts the selected zone's display name into the alias field, unless the user
    // typed an alias of their own.
    void SelectionToAlias();

    void TZListBoxClick(QObject* Sender);
    void TZListBoxDblClick(QObject* Sender);
    void TZListBoxKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void TZListBoxMouseUp(QObject* Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X,
                          int Y);

    // Closing other than through OK or Cancel is a cancel too.
    void reject() override;

    // What typing in the list looks for, one text per row (the zone's name and its
    // country's); without them, the rows' own texts.
    void SetSearchTexts(const std::vector<QString>& texts);
    // How long a pause in typing starts a new search, as list views have it.
    int TypingPauseMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Selects the next row whose search text holds `typed`, ignoring case and accents;
    // a longer text typed on goes on from the row selected.
    bool Search(const QString& typed, bool fromNextRow);

    bool IsDefaultAlias(const QString& alias) const;

    bool FAliasTyped = false;           // the field holds the user's own text
    std::vector<QString> FSearchTexts;  // folded
    QString FTyped;
    QElapsedTimer FLastTyped;
    // A key release counts as the list's key-up only after a press in the list: the
    // release of the menu key that opened the dialog must not replace the alias.
    bool FKeyDownInList = false;
};

}  // namespace vt
