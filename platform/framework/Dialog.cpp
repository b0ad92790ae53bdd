// SPDX-License-Identifier: MIT
#include "Dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AfxIds.h"
#include "Frame.h"
#include "ModalHook.h"
#include "ResourceImages.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "Translate.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

// Builds a Qt dialog from a resource template, runs it modally and carries values between its
// controls and the dialog object's members. DoModal calls Build, then OnInitDialog, which fills
// the controls through UpdateData(FALSE). A click goes to OnButton, and by default OK copies the
// controls back with UpdateData(TRUE) before EndDialog closes the window. The controls are found
// by object names made from their ids, so the item functions have something to work on only while
// the widget exists.
constexpr unsigned kNoPrefix = 0x0080;

class DialogWidget : public QDialog {
public:
    DialogWidget(CDialog* dlg, QWidget* parent) : QDialog(parent), m_dlg(dlg) {}
    // Cleared before the widget is deleted, so a late reject() cannot call into a dialog object
    // that is finished with it.
    CDialog* m_dlg;

    // Escape and the close box come here: the Cancel button's way out.
    void reject() override {
        if (m_dlg) {
            m_dlg->OnButton(IDCANCEL);
        } else {
            QDialog::reject();
        }
    }
    // Goes to done() and not through reject(), which would lead back to OnButton and from there to
    // EndDialog again.
    void FinishWith(int result) { QDialog::done(result); }
};

// Build names each control by its id, so id 1 is looked up as "ctl1". Gives null when there is no
// dialog or no such control.
QWidget* FindControl(QWidget* dialog, int nID) {
    return dialog ? dialog->findChild<QWidget*>(QStringLiteral("ctl%1").arg(nID)) : nullptr;
}

}  // namespace

// One function serves both directions, so a dialog lists each field once: m_bSaveAndValidate set
// means control to variable, otherwise variable to control.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    if (pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value.c_str());
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& checked) {
    if (pDX->m_bSaveAndValidate) {
        checked = pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC);
    } else {
        pDX->m_pDlgWnd->CheckDlgButton(nIDC, checked);
    }
}

// Carries the position in the list, not the text, so the variable does not depend on the language
// shown. When saving it is -1 if nothing is chosen.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->m_bSaveAndValidate) {
        index = pDX->m_pDlgWnd->GetDlgItemIndex(nIDC);
    } else {
        pDX->m_pDlgWnd->SetDlgItemIndex(nIDC, index);
    }
}

CDialog::CDialog(UINT nIDTemplate, CWnd*) : m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() {
    if (auto* w = dynamic_cast<DialogWidget*>(m_pWndImpl->widget.data())) {
        // The link back is cut before the delete, since this object is already being destroyed.
        w->m_dlg = nullptr;
        delete w;
    }
}

namespace {

// The one-line label just before control i of a template, if there is one.
const ControlRes* LineOfText(const DialogRes& tmpl, size_t i) {
    // Tests k before lowering it, so the unsigned index stops at 0 and control 0 has nothing
    // before it.
    for (size_t k = i; k-- > 0;) {
        const ControlRes& c = tmpl.controls[k];
        if (c.kind == ControlKind::Static) {
            // The nearest text decides alone: if it is taller than 12 dialog units it counts as a
            // paragraph, and the search does not go on to an earlier label.
            return c.cy <= 12 ? &c : nullptr;
        }
    }
    return nullptr;
}

// The button on the same row as control i, just after it, if there is one.
const ControlRes* ButtonBeside(const DialogRes& tmpl, size_t i) {
    if (i + 1 >= tmpl.count) {
        return nullptr;
    }
    const ControlRes& next = tmpl.controls[i + 1];
    const bool button = next.kind == ControlKind::Button || next.kind == ControlKind::DefButton;
    // The same row means exactly the same y in the template. A button without text is passed over
    // because the caller takes the name from it.
    return button && next.y == tmpl.controls[i].y && next.text ? &next : nullptr;
}

}  // namespace

// False when there are no resources or no template with this id; no widget has been made by then.
// The controls are children of the dialog widget and are deleted with it.
bool CDialog::Build() {
    const ResourceTables* res = AfxGetResources();
    const DialogRes* tmpl =
        res ? AfxFindResource(res->dialogs, res->dialogCount, m_nIDTemplate) : nullptr;
    if (!tmpl) {
        return false;
    }
    CFrameWnd* owner = AfxGetMainWnd();
    auto* dialog = new DialogWidget(this, owner ? owner->GetImpl()->widget.data() : nullptr);
    dialog->setWindowTitle(QString::fromUtf8(AfxTr(tmpl->caption)));
    QFont font(QString::fromUtf8(tmpl->font), tmpl->pointSize);
    dialog->setFont(font);

    // Dialog units: a quarter of the font's average character width across,
    // an eighth of its height down.
    const QFontMetrics fm(font);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters divided by 26 give twice the average width, which is rounded by the added 1
    // and halved. An advance of 364 gives 14, then 7.5, so 40 units across become 75 pixels.
    const double baseX = (fm.horizontalAdvance(sample) / 26.0 + 1) / 2.0;
    const double baseY = fm.height();
    auto dx = [baseX](int units) { return qRound(units * baseX / 4.0); };
    auto dy = [baseY](int units) { return qRound(units * baseY / 8.0); };
    dialog->setFixedSize(dx(tmpl->cx), dy(tmpl->cy));

    QWidget* previous = nullptr;
    QLabel* lastLabel = nullptr;  // the text that labels the boxes after it
    QString lastLabelText;        // as written, its mnemonic marked
    QString lastLabelName;        // as read, without the mark
    for (size_t i = 0; i < tmpl->count; i++) {
        const ControlRes& c = tmpl->controls[i];
        QWidget* w = nullptr;
        const QString text = QString::fromUtf8(c.text ? AfxTr(c.text) : "");
        switch (c.kind) {
            case ControlKind::Icon: {
                auto* label = new QLabel(dialog);
                label->setPixmap(QPixmap::fromImage(AfxIconImage(c.image, 32)));
                label->setFixedSize(32, 32);
                w = label;
                break;
            }
            case ControlKind::Static: {
                auto* label = new QLabel(dialog);
                label->setTextFormat(Qt::PlainText);
                // Without the no-prefix style an ampersand marks a mnemonic.
                label->setText((c.style & kNoPrefix) ? text : QString(text).remove('&'));
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                lastLabel = label;
                // Empty for a text without mnemonics, so an ampersand in it is never taken for a
                // marked letter below.
                lastLabelText = (c.style & kNoPrefix) ? QString() : text;
                lastLabelName = label->text();
                w = label;
                break;
            }
            case ControlKind::Edit:
            case ControlKind::ComboList: {
                if (c.kind == ControlKind::Edit) {
                    w = new QLineEdit(dialog);
                } else {
                    auto* list = new QComboBox(dialog);
                    // The choices are the lines of the control's text, and their order sets the
                    // index that DDX_CBIndex carries.
                    list->addItems(text.split('\n'));
                    w = list;
                }
                // A box is labelled by the text before it, as screen readers
                // expect of a dialog template; a paragraph above is no
                // label, and a box beside a button is named by the button,
                // as the address that button opens.
                const bool oneLine = lastLabel && LineOfText(*tmpl, i) != nullptr;
                if (const ControlRes* beside = ButtonBeside(*tmpl, i); beside && !oneLine) {
                    // A button "&Home" beside the box gives the name "Home web address", where
                    // that text has no translation.
                    w->setAccessibleName(QString::fromUtf8(AfxTr(beside->text)).remove('&') +
                                         QString::fromUtf8(AfxTr(" web address")));
                } else if (lastLabel) {
                    w->setAccessibleName(lastLabelName);
                    // Its marked letter, underlined, takes Alt to its first box.
                    if (!lastLabel->buddy()) {
                        if (lastLabelText.contains('&')) {
                            // The marked text goes in only now, because a QLabel without a buddy
                            // would show the ampersand itself.
                            lastLabel->setText(lastLabelText);
                        }
                        lastLabel->setBuddy(w);
                    }
                }
                break;
            }
            case ControlKind::CheckBox:
                w = new QCheckBox(text, dialog);  // its marked letter takes Alt to it
                break;
            case ControlKind::Button:
            case ControlKind::DefButton: {
                auto* button = new QPushButton(text, dialog);
                button->setDefault(c.kind == ControlKind::DefButton);
                // Otherwise a button that gets the focus would become the default, and Enter would
                // no longer press the template's own default button.
                button->setAutoDefault(false);
                // The id is captured by value, as c ends with this turn of the loop, and the
                // dialog as context ends the connection with the widget.
                QObject::connect(button, &QPushButton::clicked, dialog,
                                 [this, id = c.id]() { OnButton(id); });
                w = button;
                break;
            }
        }
        // Static controls share one id, so each is named by its position instead: the one at index
        // 3 becomes "ctl-4". Their texts can therefore not be reached by IDC_STATIC.
        w->setObjectName(QStringLiteral("ctl%1").arg(c.id == IDC_STATIC ? -1 - int(i) : int(c.id)));
        // An icon keeps its 32 pixels whatever the font; only its place is scaled.
        if (c.kind != ControlKind::Icon) {
            w->setGeometry(dx(c.x), dy(c.y), dx(c.cx), dy(c.cy));
        } else {
            w->move(dx(c.x), dy(c.y));
        }
        // Template order is tab order.
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous) {
                // Each control is linked to the one before it that takes focus, so labels and
                // icons are left out of the chain.
                QWidget::setTabOrder(previous, w);
            }
            previous = w;
        }
    }
    m_pWndImpl->widget = dialog;
    return true;
}

// Gives -1 when the dialog could not be built, otherwise the result it was ended with.
int CDialog::DoModal() {
    if (!Build()) {
        return -1;
    }
    // -1 stands for no answer yet. It also clears the result of an earlier run of the same object.
    m_nResult = -1;
    OnInitDialog();
    auto* dialog = static_cast<DialogWidget*>(m_pWndImpl->widget.data());
    ModalRequest request(ModalRequest::Dialog, dialog->windowTitle().toStdString());
    request.dialog = this;
    const int answer = AfxRunModal(request, *dialog);
    // The dialog's own OK or Cancel handler has the last word.
    const int result = m_nResult != -1 ? m_nResult : answer;
    // From here the controls are gone, so callers read the values from the members that
    // DoDataExchange filled.
    dialog->m_dlg = nullptr;
    delete dialog;
    return result;
}

// An override that leaves out this call shows the controls as the template made them, without the
// members' values.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// Does nothing here: a dialog with fields overrides it with one DDX call for each, and UpdateData
// runs that list in either direction.
void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::OnOK() {
    // The values are copied while the controls still exist; EndDialog starts closing the window.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    // Stored before the window is closed, because DoModal reads it once the modal run is over and
    // prefers it to the run's own answer.
    m_nResult = nResult;
    if (auto* w = dynamic_cast<DialogWidget*>(m_pWndImpl->widget.data())) {
        w->FinishWith(nResult);
    }
}

void CDialog::OnButton(UINT nID) {
    // The message map comes first, so a handler bound to IDOK or IDCANCEL replaces OnOK or
    // OnCancel and has to end the dialog itself. Other ids without a handler do nothing.
    if (OnCmdMsg(nID, nullptr)) {
        return;
    }
    if (nID == IDOK) {
        OnOK();
    } else if (nID == static_cast<UINT>(IDCANCEL)) {
        OnCancel();
    }
}

// The length is that of the UTF-8 text, so an accented letter may count as two. A missing control,
// or one of another kind, gives an empty string and 0.
int CDialog::GetDlgItemText(int nID, CString& rString) const {
    QWidget* w = FindControl(m_pWndImpl->widget, nID);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        rString = edit->text().toStdString();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        rString = label->text().toStdString();
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        rString = button->text().toStdString();
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        rString = list->currentText().toStdString();
    } else {
        rString.clear();
    }
    return static_cast<int>(rString.size());
}

void CDialog::SetDlgItemText(int nID, const char* lpszString) {
    QWidget* w = FindControl(m_pWndImpl->widget, nID);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(QString::fromUtf8(lpszString));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(QString::fromUtf8(lpszString));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // A list that cannot be edited keeps its present choice when the text matches none of its
        // items.
        list->setCurrentText(QString::fromUtf8(lpszString));  // one of its choices
    }
}

// A missing control, or one that is not a check box, counts as not checked.
BOOL CDialog::IsDlgButtonChecked(int nID) const {
    auto* box = qobject_cast<QCheckBox*>(FindControl(m_pWndImpl->widget, nID));
    return box && box->isChecked();
}

void CDialog::CheckDlgButton(int nID, BOOL bCheck) {
    if (auto* box = qobject_cast<QCheckBox*>(FindControl(m_pWndImpl->widget, nID))) {
        box->setChecked(bCheck);
    }
}

// -1 means either that nothing is chosen or that there is no such list.
int CDialog::GetDlgItemIndex(int nID) const {
    auto* list = qobject_cast<QComboBox*>(FindControl(m_pWndImpl->widget, nID));
    return list ? list->currentIndex() : -1;
}

void CDialog::SetDlgItemIndex(int nID, int index) {
    if (auto* list = qobject_cast<QComboBox*>(FindControl(m_pWndImpl->widget, nID))) {
        // An index of -1 leaves the list with nothing chosen, which GetDlgItemIndex then gives
        // back as -1.
        list->setCurrentIndex(index);
    }
}
