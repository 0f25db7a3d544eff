// The zone selection dialog: a search field, the catalogue's zones (all of them in
// catalogue order, or those that match the search, best first), and the alias.
#pragma once

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <vector>

#include "components/ControlTypes.h"

namespace vt {

class TZoneSearch;

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class TTZSelectDlg : public QDialog {
    // For tr(): the words are looked up under this class.
    Q_OBJECT

public:
    explicit TTZSelectDlg(QWidget* owner);

    QLineEdit* SearchEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QListWidget* TZListBox;
    QLineEdit* AliasEdit;
    QLabel* Label1;

    // The catalogue's display names, row i for zone i; `search` (which outlives the
    // dialog, and may be null) finds them by what the user types.
    void SetZones(std::vector<QString> displayNames, const TZoneSearch* search);

    // The catalogue index of the selected zone, -1 for none, whatever the list shows;
    // setting it raises no click.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Selects the zone and scrolls it into view; raises no click.
    void OpenOn(int index);
    // The alias the dialog opens with. A default one (a zone's display name, the new
    // clock's "Local time", nothing) gives way to the zone the user picks; one the user
    // typed stays.
    void SetAlias(const QString& alias);

    // Puts the selected zone's display name into the alias field, unless the user
    // typed an alias of their own.
    void SelectionToAlias();
    // The place the search found the selected zone by ("Osaka"); empty where it was
    // chosen by its own name, or from the whole list.
    QString ChosenPlace() const;

    void TZListBoxClick(QObject* Sender);
    void TZListBoxDblClick(QObject* Sender);
    void TZListBoxKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void TZListBoxMouseUp(QObject* Sender, TMouseButton Button, Qt::KeyboardModifiers Shift, int X,
                          int Y);

    // Closing other than through OK or Cancel is a cancel too.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The keys and clicks the dialog reads from its search field and its list.
    bool SearchFieldKeyPress(QKeyEvent& key);
    bool ListKey(const QKeyEvent& key);
    void ListMouseRelease(const QMouseEvent& mouse);
    // Lists the zones that match the search field, best first, and selects the best;
    // the whole catalogue while the field is empty.
    void Filter();
    int RowOf(int index) const;

    bool IsDefaultAlias(const QString& alias) const;

    bool FAliasTyped = false;  // the field holds the user's own text
    std::vector<QString> FDisplayNames;
    const TZoneSearch* FSearch = nullptr;
    // The zone the dialog opened on or the user last selected, with the alias it showed:
    // both come back when the search is cleared.
    int FChosen = -1;
    QString FChosenAlias;
    bool FSelectingBest = false;  // the search, not the user, selects its best match
    // A key release counts as the list's key-up only after a press in the list: the
    // release of the menu key that opened the dialog must not replace the alias.
    bool FKeyDownInList = false;
};

}  // namespace vt
