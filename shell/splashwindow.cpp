/*
 * Shows the start-up screen on top of other windows and reports its end once. The constructor
 * copies texts from the session into labels, so the session must be filled before it runs.
 * showSplash paints the window at once and starts the timer; the timer, a click and a key press
 * all end in close, and closeEvent stops the timer and calls the callback. The closed window
 * object remains until its owner destroys it.
 */
#include "shell/splashwindow.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/windowplacement.h"
#include "shell/programlabels.h"
#include "shell/session.h"
#include "shell/toolbaricons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmSplash";

using programlabels::label;
using programlabels::line;

} // namespace

SplashWindow::SplashWindow(const Session &session, std::unique_ptr<Timer> timer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_timer(std::move(timer))
{
    Routine r(TraceLevel::None, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmSplash"));
    // The owner holds this window in a unique_ptr, so Qt must not delete it on closing as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    r.run([&] {
        const ProgramValues &p = session.program;
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        // Without this the frame would not paint the palette's window colour.
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        frame->setPalette(palette);

        auto *image = label(frame, "Image1", QString());
        image->setPixmap(toolbaricons::logo(32));
        QHBoxLayout *heading = programlabels::heading(frame, toolbaricons::logo(64), p.msgTitle, 2.4);
        // Added last, so the small logo stands at the end of the heading.
        heading->addWidget(image);
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(24, 20, 24, 20);
        inner->addLayout(heading);
        inner->addWidget(programlabels::version(frame, p.version));
        inner->addWidget(line(frame));
        inner->addWidget(label(frame, "lblCopyright", p.legalNotice));
        inner->addWidget(line(frame));
        // Taken straight from the support library, which therefore has to be loaded before this
        // window is built.
        inner->addWidget(label(frame, "lblDisclaimer", DllLoadString(23260)));
        // A click on a label is a click on the window.
        for (QLabel *l : frame->findChildren<QLabel *>())
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(frame);
        // With the width fixed first, adjustSize has only the height to settle.
        setFixedWidth(460);
        adjustSize();
    });
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::showSplash()
{
    Routine r(TraceLevel::None, kModule, "Form_Load");
    r.run([&] {
        CenterFormScreen(this);
        show();
        raise();
        repaint(); // painted at once, before the start-up goes on
        // Lets the window system's events through but holds back clicks and keys, so user input
        // cannot close the window in the middle of this call.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Started last, so the 5000 milliseconds count from the first painting.
        m_timer->start(kShowMilliseconds, [this] { close(); });
    });
}

void SplashWindow::sendBehind()
{
    // The show() below would bring a closed splash screen back.
    if (m_closed || !isVisible())
        return;
    setWindowFlag(Qt::WindowStaysOnTopHint, false); // hides the window: show it again, below
    show();
    lower();
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    close();
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    close();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    Routine r(TraceLevel::None, kModule, "Form_Unload");
    event->accept();
    if (m_closed)
        return;
    // Set before the callback, so a close that comes from within it returns at the test above.
    m_closed = true;
    // After a click at 2000 milliseconds the timer would still have 3000 to run.
    m_timer->stop();
    r.run([&] {
        if (m_onClosed)
            m_onClosed();
    });
}
