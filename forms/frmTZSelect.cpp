#include "forms/frmTZSelect.h"

#include "core/search/ZoneSearch.h"
#include "core/settings/SettingsFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <algorithm>

#include "forms/AliasText.h"
#include "forms/DialogText.h"
#include "forms/Fonts.h"

namespace vt {

namespace {

// Where a row found by a place's name keeps that name.
constexpr int kPlaceRole = Qt::UserRole + 1;

constexpr int kWidth = 320;
constexpr int kRowHeight = 21;  // the fields', the label's and the buttons'

}  // namespace

TTZSelectDlg::TTZSelectDlg(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(tr("TimeZone Selection"));
    setFont(WindowFont());

    SearchEdit = new QLineEdit(this);
    SearchEdit->setFixedHeight(kRowHeight);
    SearchEdit->setPlaceholderText(tr("City, country or zone"));
    SearchEdit->setAccessibleName(tr("Find a zone"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->installEventFilter(this);
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { Filter(); });

    Label1 = new QLabel(tr("Alias:"), this);
    Label1->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    Label1->setFixedSize(LabelWidth(*Label1, 32), kRowHeight);

    OKBtn = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });

    CancelBtn = new QPushButton(StandardButtonText(QDialogButtonBox::Cancel), this);
    // Enter presses the focused button, as on the desktop the dialog comes from; OK is
    // the default where no button has the focus.
    CancelBtn->setAutoDefault(true);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    TZListBox = new QListWidget(this);
    TZListBox->setFixedHeight(113);
    TZListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    TZListBox->setSortingEnabled(false);
    TZListBox->setFrameStyle(QFrame::Box | QFrame::Plain);  // a flat border
    TZListBox->setFont(SerifFont(11, false));               // 8 points
    TZListBox->setUniformItemSizes(true);
    connect(TZListBox, &QListWidget::currentRowChanged, this,
            [this] { TZListBoxClick(TZListBox); });
    connect(TZListBox, &QListWidget::itemDoubleClicked, this,
            [this] { TZListBoxDblClick(TZListBox); });
    TZListBox->installEventFilter(this);
    TZListBox->viewport()->installEventFilter(this);

    AliasEdit = new QLineEdit(this);
    AliasEdit->setFixedHeight(kRowHeight);
    connect(AliasEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { FAliasTyped = !IsDefaultAlias(text); });
    // An alias is one line of text: pasted line breaks and other control characters
    // become spaces, so no alias can break the settings file's records.
    connect(AliasEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString clean = QString::fromStdString(CleanAlias(text.toStdString()));
        if (clean != text) {
            const int cursor = AliasEdit->cursorPosition();
            AliasEdit->setText(clean);
            AliasEdit->setCursorPosition(cursor);
        }
    });

    // Both as wide as the wider word needs, and never narrower than 56 pixels.
    const int buttonWidth = std::max({56, ButtonWidth(*OKBtn), ButtonWidth(*CancelBtn)});
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->setFixedSize(buttonWidth, kRowHeight);
    }

    // Edge to edge, as the dialog always looked: the search field, the list, the alias
    // row, and the buttons centred under them.
    auto* aliasRow = new QHBoxLayout;
    aliasRow->setSpacing(0);
    aliasRow->addWidget(Label1);
    aliasRow->addWidget(AliasEdit);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    buttonRow->addStretch();
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(0);
    layout->addWidget(SearchEdit);
    layout->addSpacing(2);
    layout->addWidget(TZListBox);
    layout->addSpacing(7);
    layout->addLayout(aliasRow);
    layout->addSpacing(7);
    layout->addLayout(buttonRow);
    // Wider and taller than the list alone needs: the search field stands above it,
    // and a row may say what matched ("(UTC+05:30) Asia/Kolkata — Delhi").
    setFixedSize(QSize(kWidth, 194).expandedTo(layout->minimumSize()));

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, SearchEdit);
    setTabOrder(SearchEdit, TZListBox);
    setTabOrder(TZListBox, AliasEdit);
    SearchEdit->setFocus();
    // A dialog owned by the clock window would take the window's direction, which stays
    // left to right.
    setLayoutDirection(QGuiApplication::layoutDirection());
}

void TTZSelectDlg::SetZones(std::vector<QString> displayNames, const TZoneSearch* search) {
    FDisplayNames = std::move(displayNames);
    FSearch = search;
    SearchEdit->clear();
    Filter();
}

void TTZSelectDlg::Filter() {
    const QString text = SearchEdit->text().trimmed();
    std::vector<TZoneHit> hits;
    if (text.isEmpty()) {
        for (std::size_t row = 0; row < FDisplayNames.size(); ++row) {
            hits.push_back({row, {}});
        }
    } else if (FSearch != nullptr) {
        hits = FSearch->Find(text.toStdString());
    }
    {
        const QSignalBlocker quiet(TZListBox);
        TZListBox->clear();
        for (const TZoneHit& hit : hits) {
            if (hit.row >= FDisplayNames.size()) {
                continue;
            }
            const QString& name = FDisplayNames[hit.row];
            const QString why = QString::fromStdString(hit.why);
            // An offset the row shows already in its name needs no saying again.
            const bool said = why.isEmpty() || name.startsWith(u'(' + why + u')');
            QString shown = said ? name : name + QStringLiteral(" — ") + why;
            if (layoutDirection() == Qt::RightToLeft) {
                // A zone's name reads left to right in a right-to-left list too: isolated,
                // "(UTC+09:00)" stays in front of the name.
                shown = LeftToRight(shown);
            }
            auto* item = new QListWidgetItem(shown);
            item->setData(Qt::UserRole, static_cast<int>(hit.row));
            if (hit.kind == TNameKind::City) {
                item->setData(kPlaceRole, why);
            }
            TZListBox->addItem(item);
        }
        if (TZListBox->count() == 0 && !text.isEmpty()) {
            auto* none =
                new QListWidgetItem(tr("No zone matches \u201C%1\u201D").arg(Isolated(text)));
            none->setFlags(Qt::NoItemFlags);  // nothing OK could take
            TZListBox->addItem(none);
        }
    }
    OKBtn->setEnabled(text.isEmpty() || !hits.empty());
    if (text.isEmpty()) {
        // The search taken back: the zone the user last chose, with its alias, never a
        // match of a part of what was typed.
        OpenOn(FChosen);
        if (!FAliasTyped) {
            AliasEdit->setText(FChosenAlias);
        }
    } else if (!hits.empty()) {
        // The best match is selected as a click would select it: the alias follows. It is
        // the search's pick, not yet the user's.
        FSelectingBest = true;
        TZListBox->setCurrentRow(0);
        FSelectingBest = false;
        TZListBox->scrollToTop();
    } else if (!FAliasTyped) {
        AliasEdit->clear();  // nothing is selected, so no zone's name stands there
    }
}

int TTZSelectDlg::RowOf(int index) const {
    for (int row = 0; row < TZListBox->count(); ++row) {
        const QVariant zone = TZListBox->item(row)->data(Qt::UserRole);
        if (zone.isValid() && zone.toInt() == index) {
            return row;
        }
    }
    return -1;
}

int TTZSelectDlg::ItemIndex() const {
    const QList<QListWidgetItem*> selected = TZListBox->selectedItems();
    const QVariant zone = selected.isEmpty() ? QVariant() : selected.front()->data(Qt::UserRole);
    return zone.isValid() ? zone.toInt() : -1;
}

void TTZSelectDlg::SetItemIndex(int index) {
    const QSignalBlocker quiet(TZListBox);
    TZListBox->setCurrentRow(RowOf(index));
    FChosen = index;
}

void TTZSelectDlg::OpenOn(int index) {
    SetItemIndex(index);
    if (QListWidgetItem* item = TZListBox->item(RowOf(index))) {
        TZListBox->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void TTZSelectDlg::SetAlias(const QString& alias) {
    AliasEdit->setText(alias);
    FAliasTyped = !IsDefaultAlias(alias);
    FChosenAlias = alias;
}

QString TTZSelectDlg::ChosenPlace() const {
    const QListWidgetItem* item = TZListBox->currentItem();
    return item != nullptr && item->isSelected() ? item->data(kPlaceRole).toString() : QString();
}

bool TTZSelectDlg::IsDefaultAlias(const QString& alias) const {
    // What a clock is called until the user names it: "Local time", or the display
    // name of a zone, as this dialog or an earlier one put it there.
    static const QRegularExpression displayName(
        QStringLiteral("^\\(UTC[+-]\\d\\d:\\d\\d\\) [^ ]+$"));
    return alias.isEmpty() || alias == QStringLiteral("Local time") || alias == LocalTimeAlias() ||
           displayName.match(alias).hasMatch() ||
           std::find(FDisplayNames.begin(), FDisplayNames.end(), alias) != FDisplayNames.end();
}

void TTZSelectDlg::SelectionToAlias() {
    const int index = ItemIndex();
    if (index == -1 || FAliasTyped) {
        return;
    }
    AliasEdit->setText(FDisplayNames.at(static_cast<std::size_t>(index)));
}

void TTZSelectDlg::TZListBoxClick(QObject*) {
    SelectionToAlias();
    if (!FSelectingBest && ItemIndex() != -1) {
        FChosen = ItemIndex();
        FChosenAlias = AliasEdit->text();
    }
}
void TTZSelectDlg::TZListBoxDblClick(QObject*) {
    SelectionToAlias();
}
void TTZSelectDlg::TZListBoxKeyUp(QObject*, int, Qt::KeyboardModifiers) {
    SelectionToAlias();
}
void TTZSelectDlg::TZListBoxMouseUp(QObject*, TMouseButton, Qt::KeyboardModifiers, int, int) {
    SelectionToAlias();
}

void TTZSelectDlg::reject() {
    done(mrCancel);
}

void TTZSelectDlg::keyPressEvent(QKeyEvent* event) {
    // Escape takes back the search before it cancels the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        !SearchEdit->text().isEmpty()) {
        SearchEdit->clear();
        SearchEdit->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TTZSelectDlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == SearchEdit && type == QEvent::KeyPress) {
        return SearchFieldKeyPress(*static_cast<QKeyEvent*>(event));
    }
    if (watched == TZListBox && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        return ListKey(*static_cast<QKeyEvent*>(event));
    }
    if (watched == TZListBox->viewport() && type == QEvent::MouseButtonRelease) {
        ListMouseRelease(*static_cast<QMouseEvent*>(event));
    }
    return false;
}

bool TTZSelectDlg::SearchFieldKeyPress(QKeyEvent& key) {
    // The list's keys work from the search field: the field keeps the focus.
    const int code = key.key();
    if (code != Qt::Key_Up && code != Qt::Key_Down && code != Qt::Key_PageUp &&
        code != Qt::Key_PageDown) {
        return false;
    }
    QCoreApplication::sendEvent(TZListBox, &key);
    SearchEdit->setFocus();  // the list takes it when no widget has it
    return true;
}

bool TTZSelectDlg::ListKey(const QKeyEvent& key) {
    if (key.type() == QEvent::KeyRelease) {
        // A key let go in the list (not one typed on into the search) names the row.
        if (FKeyDownInList && !key.isAutoRepeat()) {
            FKeyDownInList = false;
            TZListBoxKeyUp(TZListBox, key.key(), key.modifiers());
        }
        return false;
    }
    const QString text = key.text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    FKeyDownInList = !typing;
    if (typing) {
        // Typing in the list goes on in the search field.
        SearchEdit->setFocus();
        SearchEdit->insert(text);
    }
    return typing;
}

void TTZSelectDlg::ListMouseRelease(const QMouseEvent& mouse) {
    const QPoint at = mouse.position().toPoint();
    const TMouseButton button = mouse.button() == Qt::RightButton    ? TMouseButton::mbRight
                                : mouse.button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                     : TMouseButton::mbLeft;
    TZListBoxMouseUp(TZListBox, button, mouse.modifiers(), at.x(), at.y());
}

}  // namespace vt
