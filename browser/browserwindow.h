#pragma once

#include "browser/browsercontent.h"
#include "browser/browsertopic.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class OutlineTree;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
struct BrowserState;

// The information browser (frmBrowser): the current topic's title and text on
// the left, the subject's tree of topics on the right, and Back, Next, Print,
// Close and Help. Printing finds it as the active window and reads its caption
// and current topic.
class BrowserWindow : public QDialog
{
    Q_OBJECT
public:
    enum Button { Back = 0, Next = 1, Print = 2, Close = 3, Help = 4 };

    // print runs the shell's Print command (the print dialog in its browser mode).
    BrowserWindow(const BrowserState &state, QString settingsFile, std::function<void()> print,
                  QWidget *parent = nullptr);
    ~BrowserWindow() override;

    void setHelpContext(int context);
    int helpContext() const { return m_helpContext; }

    // The hidden load button: reads the subject in the browser state into the tree
    // and shows its first topic. Without a readable tree file the window stays empty.
    void onLoadClicked();

    void onButtonClicked(int index);
    // The tree's current topic, shown; and the moves the buttons make.
    void ChangeEntry();
    void PrevEntry();
    void NextEntry();

    int currentTopic() const;
    const std::vector<BrowserTopic> &topics() const { return m_content->topics(); }
    QString topicDirectory() const { return m_content->topicDirectory(); }

    OutlineTree *tree() const { return m_tree; }
    QLabel *titleLabel() const { return m_title; }
    QPlainTextEdit *textBox() const { return m_text; }
    QSplitter *panel() const { return m_panel; }
    QPushButton *button(int index) const;

private:
    class TreeAdapter;

    void localizeForm();

    const BrowserState &m_state;
    QString m_settingsFile;
    std::function<void()> m_print;
    int m_helpContext = 0;
    bool m_treeLoaded = false;
    int m_shownTopic = -1; // the topic whose text the window shows

    QLabel *m_title;
    QSplitter *m_panel;
    QPlainTextEdit *m_text;
    OutlineTree *m_tree;
    QList<QPushButton *> m_buttons;
    std::unique_ptr<TreeAdapter> m_adapter;
    std::unique_ptr<BrowserContent> m_content;
};
