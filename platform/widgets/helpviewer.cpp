/*
 * Shows help pages in a text browser and keeps the window tied to whichever window it must stand
 * in front of. Every page change goes through display, which takes the page from the parsed help
 * file and sets the Back button from the history, so callers change the history first. An event
 * filter on the current owner notices when it hides and moves the help to another owner through
 * attachTo.
 */
#include "platform/widgets/helpviewer.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A dialog-type window: the window system keeps such a window in front of the
// window it is transient for, which a plain window it is not.
constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, kFlags), m_browser(new QTextBrowser(this)),
      m_contents(new QPushButton(tr("&Contents"), this)), m_back(new QPushButton(tr("&Back"), this)),
      m_close(new QPushButton(tr("&Close"), this))
{
    setObjectName(QStringLiteral("helpViewer"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(520, 440);

    // The browser must not follow links itself: it would try to load "topic:18" as a document. The
    // click still arrives as a signal and is handled below.
    m_browser->setOpenLinks(false);
    m_back->setEnabled(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (const std::optional<int> context = HelpFile::linkContext(url.toString())) {
            // A context of -1 means no page was shown yet, so there is nothing to go back to.
            if (m_context >= 0)
                m_history.append(m_context);
            display(*context);
        }
    });
    connect(m_contents, &QPushButton::clicked, this, [this] {
        if (m_context >= 0)
            m_history.append(m_context);
        display(0);
    });
    connect(m_back, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(m_close, &QPushButton::clicked, this, &HelpViewer::quit);
    // Alt+F4 too: on a display without a window manager nobody else closes it.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_F4)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &HelpViewer::quit);
    }
}

HelpViewer::~HelpViewer()
{
    if (m_owner)
        m_owner->removeEventFilter(this);
}

// A page already on display stays until the next call of display.
void HelpViewer::setHelpFile(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_help = HelpFile::load(path);
}

regularfile::Refusal HelpViewer::readHelpFile()
{
    // A file that was read successfully is not read again here, even if it has changed since.
    if (m_help.refusal() != regularfile::Refusal::None)
        m_help = HelpFile::load(m_path);
    return m_help.refusal();
}

void HelpViewer::setButtonTexts(const QString &contents, const QString &back, const QString &close)
{
    m_contents->setText(contents);
    m_back->setText(back);
    m_close->setText(close);
}

void HelpViewer::showTopic(int context)
{
    m_history.clear();
    display(context);
    const bool wasVisible = isVisible();
    // The owner is set before the window is placed and shown, so a hidden help is mapped only
    // once, with its owner in place.
    attachTo(ownerNow(), true);
    if (!wasVisible && m_place)
        m_place(*this);
    show();
    raise();
    activateWindow();
}

void HelpViewer::quit()
{
    m_history.clear();
    close();
}

QString HelpViewer::pageHtml() const
{
    if (m_context < 0)
        return {};
    return m_context == 0 ? m_help.contentsHtml() : m_help.topicHtml(m_context);
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    // The owner goes (a dialog closes): the help stays, in front of the next window.
    if (watched == m_owner && event->type() == QEvent::Hide && !event->spontaneous() && isVisible()) {
        QWidget *next = ownerNow();
        // If the window being hidden is still named as the owner, the home window takes its place.
        attachTo(next == watched ? m_home.data() : next, false);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::display(int context)
{
    // Set before pageHtml is called, which reads it. An unknown context gets the contents title,
    // as its page is the contents with a note.
    m_context = context;
    const std::optional<HelpFile::Topic> topic = context > 0 ? m_help.topic(context) : std::nullopt;
    setWindowTitle(topic ? topic->title : m_help.contentsTitle());
    m_browser->setHtml(pageHtml());
    m_back->setEnabled(!m_history.isEmpty());
}

void HelpViewer::goBack()
{
    if (m_history.isEmpty())
        return;
    // With history 0, 17 and topic 5 on display, this shows 17 and leaves 0. The entry is taken
    // off before display looks at the history, so Back goes grey after the last one.
    display(m_history.takeLast());
}

QWidget *HelpViewer::ownerNow() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != this && modal->isVisible() ? modal : m_home.data();
}

void HelpViewer::attachTo(QWidget *owner, bool activate)
{
    if (owner)
        owner = owner->window();
    if (owner == this || (owner && !owner->isVisible()))
        owner = nullptr;
    QWindow *transientParent = owner ? owner->windowHandle() : nullptr;
    // The same owner may have a different native window by now, so the transient parent is
    // compared as well.
    if (owner == m_owner && windowHandle() && windowHandle()->transientParent() == transientParent)
        return;
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = owner;
    if (owner)
        owner->installEventFilter(this);
    // The window system reads the owner when the window is mapped: map it again.
    const bool shown = isVisible();
    if (shown)
        hide();
    // Without a native window windowHandle() would be null in the next line.
    create();
    windowHandle()->setTransientParent(transientParent);
    if (shown) {
        // The attribute holds for this one show; left on, it would keep later ones from activating
        // the window too.
        setAttribute(Qt::WA_ShowWithoutActivating, !activate);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}
