#include "forms/frmTZSelect.h"

#include "core/SettingsFile.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include "forms/Fonts.h"

namespace vt {

TTZSelectDlg::TTZSelectDlg(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("TimeZone Selection"));
    setFont(WindowFont());
    setFixedSize(265, 171);

    Label1 = new QLabel(QStringLiteral("Alias:"), this);
    Label1->setGeometry(0, 120, 33, 21);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(72, 148, 56, 21);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });

    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(136, 148, 56, 21);
    // Enter presses the focused button, as on the desktop the dialog comes from; OK is
    // the default where no button has the focus.
    CancelBtn->setAutoDefault(true);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });

    TZListBox = new QListWidget(this);
    TZListBox->setGeometry(0, 0, 265, 113);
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
    AliasEdit->setGeometry(32, 120, 233, 21);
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

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, TZListBox);
    setTabOrder(TZListBox, AliasEdit);
    TZListBox->setFocus();
}

int TTZSelectDlg::ItemIndex() const {
    const QList<QListWidgetItem*> selected = TZListBox->selectedItems();
    return selected.isEmpty() ? -1 : TZListBox->row(selected.front());
}

void TTZSelectDlg::SetItemIndex(int index) {
    const QSignalBlocker quiet(TZListBox);
    TZListBox->setCurrentRow(index);
}

void TTZSelectDlg::OpenOn(int index) {
    SetItemIndex(index);
    if (QListWidgetItem* item = TZListBox->item(index)) {
        TZListBox->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
}

void TTZSelectDlg::SetAlias(const QString& alias) {
    AliasEdit->setText(alias);
    FAliasTyped = !IsDefaultAlias(alias);
}

bool TTZSelectDlg::IsDefaultAlias(const QString& alias) const {
    // What a clock is called until the user names it: "Local time", or the display
    // name of a zone, as this dialog or an earlier one put it there.
    static const QRegularExpression displayName(
        QStringLiteral("^\\(UTC[+-]\\d\\d:\\d\\d\\) [^ ]+$"));
    return alias.isEmpty() || alias == QStringLiteral("Local time") ||
           displayName.match(alias).hasMatch() ||
           !TZListBox->findItems(alias, Qt::MatchExactly).isEmpty();
}

void TTZSelectDlg::SelectionToAlias() {
    const int index = ItemIndex();
    if (index == -1 || FAliasTyped) {
        return;
    }
    AliasEdit->setText(TZListBox->item(index)->text());
}

void TTZSelectDlg::TZListBoxClick(QObject*) {
    SelectionToAlias();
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

namespace {

// Lower case, without accents, "_" read as a blank: how typed text is compared.
QString Folded(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            folded += c == u'_' ? QChar(u' ') : c;
        }
    }
    return folded.toCaseFolded();
}

}  // namespace

void TTZSelectDlg::SetSearchTexts(const std::vector<QString>& texts) {
    FSearchTexts.clear();
    for (const QString& text : texts) {
        FSearchTexts.push_back(Folded(text));
    }
}

bool TTZSelectDlg::Search(const QString& typed, bool fromNextRow) {
    const int rows = TZListBox->count();
    const QString wanted = Folded(typed);
    const int start = std::max(0, TZListBox->currentRow()) + (fromNextRow ? 1 : 0);
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        const QString text = static_cast<std::size_t>(row) < FSearchTexts.size()
                                 ? FSearchTexts[row]
                                 : Folded(TZListBox->item(row)->text());
        if (text.contains(wanted)) {
            TZListBox->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

bool TTZSelectDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TZListBox && event->type() == QEvent::KeyPress) {
        FKeyDownInList = true;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typing) {
            const bool goOn = FLastTyped.isValid() && FLastTyped.elapsed() < TypingPauseMs;
            FTyped = goOn ? FTyped + text : text;
            FLastTyped.start();
            Search(FTyped, !goOn);
            return true;
        }
    } else if (watched == TZListBox && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FKeyDownInList && !key->isAutoRepeat()) {
            FKeyDownInList = false;
            TZListBoxKeyUp(TZListBox, key->key(), key->modifiers());
        }
    } else if (watched == TZListBox->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const TMouseButton button = mouse->button() == Qt::RightButton    ? TMouseButton::mbRight
                                    : mouse->button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                                          : TMouseButton::mbLeft;
        TZListBoxMouseUp(TZListBox, button, mouse->modifiers(), at.x(), at.y());
    }
    return false;
}

}  // namespace vt
