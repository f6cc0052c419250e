/*
 * Shows one subject as a tree of topics beside the current topic's text, with buttons to step,
 * print, close and get help. The window leaves reading and stepping to BrowserContent, which works
 * on the OutlineTree through TreeAdapter. The tree's current item is the position they share: a
 * step moves it, and ChangeEntry then brings title, buttons and text in line with it.
 * onLoadClicked has to follow construction, once the state holds the section.
 */
#include "browser/browserwindow.h"

#include "browser/browserpictures.h"
#include "browser/browserstate.h"
#include "browser/topictree.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/windowplacement.h"
#include "platform/widgets/outlinetree.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmBrowser";

enum TextId : int32_t {
    Caption = 20300, // "Browser"
    HelpText = 162,
    CloseText = 164,
    BackText = 165,
    NextText = 166,
    PrintText = 167,
};

// The tree's default pictures are its own entries 7 and 8.
constexpr int kDefaultPicture = 7;
constexpr int kDefaultSelectedPicture = 8;

// An upper bound, cut in each direction by itself: with room for 800 x 600 the window becomes 800
// x 520.
constexpr QSize kWindowSize(880, 520);

} // namespace

// The outline tree as the readers fill it.
class BrowserWindow::TreeAdapter : public TopicTree
{
public:
    // Holds a reference only: the OutlineTree is a child of the splitter and is deleted by Qt, not
    // by the adapter.
    explicit TreeAdapter(OutlineTree &tree) : m_tree(tree) {}

    void clear() override { m_tree.clearItems(); }
    void addItem(const QString &text, int indent, int picture, int selectedPicture) override
    {
        m_tree.addItem(text, indent, picture, selectedPicture);
    }
    int count() const override { return m_tree.itemCount(); }
    QString itemText(int index) const override { return m_tree.itemTextAt(index); }
    int currentIndex() const override { return m_tree.currentItemIndex(); }
    void setCurrentIndex(int index) override { m_tree.setCurrentItemIndex(index); }
    void expandAll() override { m_tree.expandEverything(); }

private:
    OutlineTree &m_tree;
};

// The text box and the tree take m_panel as their parent, so the class must declare m_panel before
// them: members are initialised in declaration order. The splitter lays out its children in the
// order they are created, which puts the text on the left and the tree on the right.
BrowserWindow::BrowserWindow(const BrowserState &state, QString settingsFile, std::function<void()> print,
                             QWidget *parent)
    : QDialog(parent), m_state(state), m_settingsFile(std::move(settingsFile)), m_print(std::move(print)),
      m_title(new QLabel(this)), m_panel(new QSplitter(Qt::Horizontal, this)),
      m_text(new QPlainTextEdit(m_panel)), m_tree(new OutlineTree(m_panel))
{
    Routine r(TraceLevel::None, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmBrowser"));
    // Created before the content, which keeps a reference to it and therefore must not outlive it.
    m_adapter = std::make_unique<TreeAdapter>(*m_tree);
    m_content = std::make_unique<BrowserContent>(*m_adapter);

    m_title->setObjectName(QStringLiteral("txtTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    m_title->setFont(titleFont);
    m_title->setMinimumHeight(QFontMetrics(titleFont).height() + 8);

    m_panel->setObjectName(QStringLiteral("elsProduct"));
    m_panel->setChildrenCollapsible(false);
    m_text->setObjectName(QStringLiteral("txtProduct"));
    m_text->setReadOnly(true); // typed keys change nothing
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->document()->setDocumentMargin(10);
    m_tree->setObjectName(QStringLiteral("mhTree"));

    // The order must match the constants Back, Next, Print, Close and Help: the loop's i is the
    // button's place in m_buttons and also the index that onButtonClicked switches on.
    static constexpr const char *kButtonNames[] = {"cmdBack", "cmdNext", "cmdPrint", "cmdClose", "cmdHelp"};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < int(std::size(kButtonNames)); ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(kButtonNames[i]));
        // Enter belongs to Close, whichever button has the focus.
        button->setAutoDefault(i == Close);
        connect(button, &QPushButton::clicked, this, [this, i] { onButtonClicked(i); });
        buttons->addWidget(button);
        m_buttons.append(button);
    }
    m_buttons[Close]->setDefault(true);
    // No topic is current before the load; ChangeEntry enables the two as the entry allows.
    m_buttons[Back]->setEnabled(false);
    m_buttons[Next]->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_panel, 1);
    layout->addLayout(buttons);

    // A release shows the tree's current topic when it is another than the one
    // shown: the Return that closed a topic's error box must not read the topic
    // again and raise the box anew.
    connect(m_tree, &OutlineTree::released, this, [this] {
        if (m_tree->currentItemIndex() != m_shownTopic)
            ChangeEntry();
    });
    // Once loaded the tree stays as it is: every topic visible, so that item and
    // topic numbers agree.
    m_tree->setExpandChangeFilter([this] {
        // The flag is set by the first expand change let through or by a finished load, whichever
        // comes first, and from then on each change is refused.
        if (m_treeLoaded)
            return false;
        m_treeLoaded = true;
        return true;
    });

    r.run([&] {
        RemoveItemsFromSysmenu(this);
        localizeForm();
        m_treeLoaded = false;
        // Smaller on a small screen: the text wraps and the tree scrolls.
        setFixedSize(kWindowSize.boundedTo(roomOnScreen(parent, this)));
        layout->activate(); // the panel has its width from here on
        // The handle takes its share of the panel, so only the rest is divided. The second size is
        // the remainder, not 2/5, so rounding loses no pixel: a width of 801 gives 480 for the
        // text and 321 for the tree.
        const int width = m_panel->width() - m_panel->handleWidth();
        m_panel->setSizes({width * 3 / 5, width - width * 3 / 5});
        m_title->clear();
        const QList<QPixmap> cells = browserpictures::cells();
        // The four cells land at entries 11 to 14, clear of the default pictures 7 and 8.
        for (int i = 0; i < cells.size(); ++i)
            m_tree->setPicture(browserpictures::kFirstTableEntry + i, cells.at(i));
        m_tree->setDefaultPictures(kDefaultPicture, kDefaultSelectedPicture);
        if (parent)
            CenterForm(parent, this);
        else
            CenterFormScreen(this);
        // The arrow keys move through the topics from the start.
        m_tree->setFocus();
    });
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::localizeForm()
{
    Routine r(TraceLevel::Utilities, kModule, "LocalizeForm");
    r.run([&] {
        setWindowTitle(DllLoadString(Caption));
        m_buttons[Back]->setText(DllLoadString(BackText));
        m_buttons[Next]->setText(DllLoadString(NextText));
        m_buttons[Print]->setText(DllLoadString(PrintText));
        m_buttons[Close]->setText(DllLoadString(CloseText));
        m_buttons[Help]->setText(DllLoadString(HelpText));
    });
}

// The context is kept for the Help button and bound to the help key, so both open the same topic;
// a later call has to update the two together.
void BrowserWindow::setHelpContext(int context)
{
    m_helpContext = context;
    bindHelpKey(this, context);
}

// An index outside the row gives nullptr, so callers must test the result.
QPushButton *BrowserWindow::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

int BrowserWindow::currentTopic() const
{
    return m_tree->currentItemIndex();
}

void BrowserWindow::onLoadClicked()
{
    Routine r(TraceLevel::None, kModule, "cmdLoad_Click");
    r.run([&] {
        // A failed load leaves the title empty and Back and Next disabled, as the constructor set
        // them, and the window stays open.
        if (!m_content->load(m_settingsFile, m_state.Section))
            return;
        // Filling the tree does not fill the other panes; this call shows the topic that the load
        // made current.
        ChangeEntry();
        m_tree->expandEverything();
        m_treeLoaded = true;
    });
}

void BrowserWindow::ChangeEntry()
{
    Routine r(TraceLevel::None, kModule, "ChangeEntry");
    r.run([&] {
        const BrowserContent::Entry entry = m_content->currentEntry();
        // With no current topic the title, buttons and text keep what they showed before.
        if (entry.index < 0)
            return;
        // Recorded first: a message box about the topic's file lets events in.
        m_shownTopic = entry.index;
        m_title->setText(entry.title);
        m_buttons[Back]->setEnabled(entry.backEnabled);
        m_buttons[Next]->setEnabled(entry.nextEnabled);
        // Comes last because it may wait in a message box: by then title and buttons already
        // belong to the new topic, and m_shownTopic keeps a release in the tree from reading the
        // same file again. An empty result still replaces the former topic's text.
        m_text->setPlainText(m_content->topicText(entry.index));
        m_text->setVisible(true);
    });
}

void BrowserWindow::PrevEntry()
{
    Routine r(TraceLevel::None, kModule, "PrevEntry");
    r.run([&] {
        // back() moves the tree's current item, and ChangeEntry reads the position from there, so
        // the order matters. At the first topic nothing moves and the text is not read again.
        if (m_content->back())
            ChangeEntry();
        else
            QApplication::beep();
        // A click may have left the focus on the button; the tree gets it back so that the arrow
        // keys go on moving through the topics.
        m_tree->setFocus();
    });
}

void BrowserWindow::NextEntry()
{
    Routine r(TraceLevel::None, kModule, "NextEntry");
    r.run([&] {
        // Works as PrevEntry does, in the other direction: the beep marks the last topic.
        if (m_content->next())
            ChangeEntry();
        else
            QApplication::beep();
        m_tree->setFocus();
    });
}

void BrowserWindow::onButtonClicked(int index)
{
    Routine r(TraceLevel::Events, kModule, "cmd_Click");
    r.run([&] {
        switch (index) {
        case Back:
            PrevEntry();
            break;
        case Next:
            NextEntry();
            break;
        case Print:
            // The print callback is optional; without one the button does nothing.
            if (m_print)
                m_print();
            break;
        case Close:
            // Ends the dialog's modal loop, which lets the launcher's runModal return.
            accept();
            break;
        case Help:
            HelpButton(m_helpContext);
            break;
        default:
            break;
        }
    });
}
