/*
 * Builds the frame for dialogs with a single tab page: a tab widget holding one empty page, with
 * the OK, Cancel and Help buttons added to the same layout. The tab has no caption until
 * localizeFrame sets it. placeOver measures the contents as they stand, so the page and its
 * captions should be complete before it is called.
 */
#include "common/windows/onepagedialog.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/windows/dialogutils.h"
#include "common/windows/windowplacement.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

enum TextId : int32_t {
    Ok = 160,
    Cancel = 161,
    Help = 162,
    CancelChanges = 1001,
};

} // namespace

OnePageDialog::OnePageDialog(const QString &objectName, int helpContext, QWidget *frame) : QDialog(frame)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("itb"));
    m_page = new QWidget(m_tabs);
    m_tabs->addTab(m_page, QString());
    layout->addWidget(m_tabs, 1);

    const DialogButtons buttons = addDialogButtons(this, layout, helpContext);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    m_help = buttons.help;
    connect(m_ok, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void OnePageDialog::placeOver(QWidget *frame)
{
    DisableCloseOnSysmenu(this);
    adjustSize();
    // Centring depends on the dialog's size, so it follows adjustSize.
    CenterForm(frame, this);
}

void OnePageDialog::localizeFrame(int32_t captionId, const QString &tabText)
{
    setWindowTitle(DllLoadString(captionId));
    m_tabs->setTabText(0, tabText);
    m_ok->setText(DllLoadString(Ok));
    m_cancel->setText(DllLoadString(Cancel));
    m_help->setText(DllLoadString(Help));
}

bool OnePageDialog::mayCancel()
{
    // The question appears only when CheckForDirty reports changes; any answer but Yes keeps the
    // dialog open.
    return !CheckForDirty(this) || MsgBoxQuestion(DllLoadString(CancelChanges), msg::YesNo) == msg::Yes;
}
