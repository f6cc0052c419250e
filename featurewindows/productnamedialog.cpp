/*
 * Runs the dialog that asks for the compared product's name below a read-only introduction. The
 * constructor builds the widgets, then fills them from the settings file and the analysis data. OK
 * stores the trimmed name and reports the change through the callback, while Cancel leaves the
 * data alone. Both report the outcome in the context's dialogOK flag, which the caller reads after
 * the dialog has closed.
 */
#include "featurewindows/productnamedialog.h"

#include "common/files.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/filetextfilter.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmFBAIntro";

enum TextId : int32_t {
    InvalidName = 5200,
    Caption = 20700,
    TabCaption = 20702,
    NamePrompt = 20760,
};

} // namespace

ProductNameDialog::ProductNameDialog(FeatureContext context, std::function<void()> setDirty, QWidget *frame)
    : OnePageDialog(QStringLiteral("frmFBAIntro"), kHelpContext, frame), m_context(context),
      m_setDirty(std::move(setDirty))
{
    QWidget *page = this->page();
    auto *pageLayout = new QVBoxLayout(page);
    m_intro = new QPlainTextEdit(page);
    m_intro->setObjectName(QStringLiteral("txtIntro"));
    m_intro->setReadOnly(true);
    m_intro->setFrameShape(QFrame::NoFrame);
    m_intro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_intro->setMinimumSize(360, 110);
    // Read-only text keeps its background; the intro reads as part of the page.
    m_intro->viewport()->setAutoFillBackground(false);
    m_intro->installEventFilter(this);
    pageLayout->addWidget(m_intro, 1);
    m_label = new QLabel(page);
    m_label->setObjectName(QStringLiteral("lbl(0)"));
    m_label->setWordWrap(true);
    pageLayout->addWidget(m_label);
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("txt0(0)"));
    m_name->setMaxLength(kMaxNameLength);
    acceptOnlyFileText(m_name);
    // Installed before the focus is set below, so the filter also sees the first FocusIn and
    // selects the loaded name.
    m_name->installEventFilter(this);
    m_label->setBuddy(m_name);
    pageLayout->addWidget(m_name);

    // The widgets must exist by now: LocalizeForm and the loading steps write straight into them.
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    r.run([&] {
        placeOver(frame);
        LocalizeForm();
        m_intro->setPlainText(
            GetTextFromFile(QStringLiteral("Files"), QStringLiteral("FBAIntroText"), m_context.settingsFile));
        m_name->setText(m_context.data.otherName);
        // The name is what the user came to type, not the introduction above it.
        m_name->setFocus();
        // Follows the filling of the fields, so that loading the old name comes before the dialog
        // is marked clean.
        SetClean(this);
        // The flag starts false and only an accepted OK sets it.
        m_context.dialogOK = false;
    });
}

void ProductNameDialog::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        localizeFrame(Caption, DllLoadString(TabCaption));
        m_label->setText(DllLoadString(NamePrompt));
    });
}

void ProductNameDialog::onOkClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        // Trimming comes before the check, so a name of spaces alone is refused and the dialog
        // stays open, with the focus back in the field.
        const QString name = m_name->text().trimmed();
        if (name.isEmpty()) {
            MsgBoxExclaim(DllLoadString(InvalidName));
            m_name->setFocus();
            return;
        }
        // The page check of numeric fields passes: the dialog has none.
        m_context.data.otherName = name;
        // The name is stored before the change is reported, and the flag is set before accept()
        // closes the dialog.
        m_setDirty();
        m_context.dialogOK = true;
        QDialog::accept();
    });
}

void ProductNameDialog::onCancelClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdCancel_Click");
    r.run([&] {
        // A refusal keeps the dialog open with the flag untouched.
        if (!mayCancel())
            return;
        m_context.dialogOK = false;
        QDialog::reject();
    });
}

bool ProductNameDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The name is selected whenever its field gains focus, so typing replaces it; the event itself
    // still goes on to the field.
    if (watched == m_name && event->type() == QEvent::FocusIn) {
        SelText(m_name);
    } else if (watched == m_intro &&
               (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        // Every key typed into the introduction is discarded; Tab still moves on.
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        // key is null for input-method events, so composed text is always discarded. Returning
        // true stops the event before the text box sees it, which means arrow keys do not scroll
        // the introduction either.
        if (!key || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
