/*
 * Builds a resizable dialog that shows a title above read-only text, with close and help buttons
 * below. The constructor creates the widgets first and then runs the load step, which localizes
 * the captions and empties the title. The caller fills the window afterwards through setTitle and
 * setText.
 */
#include "views/presenttextwindow.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "platform/core/figurewrap.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmPresentText";

// String resource ids, resolved by DllLoadString when the captions are set.
enum TextId : int32_t {
    Caption = 21400,
    Help = 162,
    Close = 164,
};

} // namespace

PresentTextWindow::PresentTextWindow(QWidget *frame) : QDialog(frame)
{
    setObjectName(QStringLiteral("frmPresentText"));
    auto *layout = new QVBoxLayout(this);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblPresentText"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(9.75);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    // The text sits in two sunken panels, as a page inside a frame.
    auto *outer = new QFrame(this);
    outer->setFrameShape(QFrame::Panel);
    outer->setFrameShadow(QFrame::Sunken);
    auto *outerLayout = new QVBoxLayout(outer);
    auto *inner = new QFrame(outer);
    inner->setFrameShape(QFrame::Panel);
    inner->setFrameShadow(QFrame::Sunken);
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(2, 2, 2, 2);
    m_text = new QPlainTextEdit(inner);
    m_text->setObjectName(QStringLiteral("txtPresentation"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    innerLayout->addWidget(m_text);
    outerLayout->addWidget(inner);
    // The stretch of 1 gives the text panel the extra height when the window grows.
    layout->addWidget(outer, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdCancel"));
    // As the default button, it also answers Enter, so both Enter and Escape close the window.
    m_close->setDefault(true);
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(m_close);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    // Escape closes through reject(), as the cancel button does.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [] { HelpButton(kHelpContext); });
    resize(480, 360);

    Routine r(TraceLevel::Events, kModule, "Form_Load");
    // Runs last because LocalizeForm and the lines after it use the widgets made above, and after
    // resize so that centring comes once the size is set.
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        // Without a frame there is nothing to centre on, and placement stays with the window
        // system.
        if (frame)
            CenterForm(frame, this);
        LocalizeForm();
        m_title->clear();
        m_text->setReadOnly(true);
    });
}

void PresentTextWindow::LocalizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        setWindowTitle(DllLoadString(Caption));
        m_close->setText(DllLoadString(Close));
        m_help->setText(DllLoadString(Help));
    });
}

void PresentTextWindow::setTitle(const QString &title)
{
    m_title->setText(title);
}

void PresentTextWindow::setText(const QString &text)
{
    // Set as plain text, so characters that look like markup appear literally.
    m_text->setPlainText(figurewrap::withFiguresJoined(text)); // a sign or unit wraps with its figure
}
