#include "platform/widgets/helpviewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)),
      m_back(new QPushButton(tr("&Back"), this))
{
    setObjectName(QStringLiteral("helpViewer"));
    auto *contents = new QPushButton(tr("&Contents"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(520, 440);

    m_browser->setOpenLinks(false);
    m_back->setEnabled(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (const std::optional<int> context = HelpFile::linkContext(url.toString())) {
            if (m_context >= 0)
                m_history.append(m_context);
            display(*context);
        }
    });
    connect(contents, &QPushButton::clicked, this, [this] {
        if (m_context >= 0)
            m_history.append(m_context);
        display(0);
    });
    connect(m_back, &QPushButton::clicked, this, &HelpViewer::goBack);
}

void HelpViewer::setHelpFile(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_help = HelpFile::load(path);
}

regularfile::Refusal HelpViewer::readHelpFile()
{
    if (m_help.refusal() != regularfile::Refusal::None)
        m_help = HelpFile::load(m_path);
    return m_help.refusal();
}

void HelpViewer::showTopic(int context)
{
    m_history.clear();
    display(context);
    if (!isVisible() && m_place)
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

void HelpViewer::display(int context)
{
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
    display(m_history.takeLast());
}
