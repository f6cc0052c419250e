#include "shell/splashwindow.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/windowplacement.h"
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

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    // A click on a label is a click on the window.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QFrame *line(QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

SplashWindow::SplashWindow(const Session &session, std::unique_ptr<Timer> timer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_timer(std::move(timer))
{
    Routine r(TraceLevel::None, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    r.run([&] {
        const ProgramValues &p = session.program;
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192));
        frame->setPalette(palette);

        auto *logo = label(frame, "imgLogo", QString());
        logo->setPixmap(toolbaricons::logo(64));
        auto *appName = label(frame, "lblAppName", p.msgTitle);
        QFont big = appName->font();
        big.setPointSizeF(big.pointSizeF() * 2.4);
        big.setBold(true);
        appName->setFont(big);
        auto *image = label(frame, "Image1", QString());
        image->setPixmap(toolbaricons::logo(32));

        auto *heading = new QHBoxLayout;
        heading->addWidget(logo);
        heading->addWidget(appName, 1);
        heading->addWidget(image);
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(24, 20, 24, 20);
        inner->addLayout(heading);
        inner->addWidget(label(frame, "lblVersion", DllLoadString(20266) + u' ' + p.version));
        inner->addWidget(line(frame));
        inner->addWidget(label(frame, "lblCopyright", p.legalNotice));
        inner->addWidget(line(frame));
        inner->addWidget(label(frame, "lblDisclaimer", DllLoadString(23260)));
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(frame);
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
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_timer->start(kShowMilliseconds, [this] { close(); });
    });
}

void SplashWindow::sendBehind()
{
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
    m_closed = true;
    m_timer->stop();
    r.run([&] {
        if (m_onClosed)
            m_onClosed();
    });
}
