// A browser subject's tree file: topics read field by field into a tree, however
// malformed or deep the file.
#include "browser/browserfiles.h"
#include "browser/topiclist.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    static const QString settings =
        scene().write(QStringLiteral("PLUXO.INI"), "[Subject]\r\nFilePath=TOPICS\r\nTreeFile=TREE.TRE\r\n");
    scene().write(QStringLiteral("TOPICS/TREE.TRE"), bytesOf(data, size));
    BrowserFile file;
    if (!BrowserOpen(settings, QStringLiteral("Subject"), file))
        return 0;
    TopicList tree;
    std::vector<BrowserTopic> topics;
    BrowserLoad(tree, topics, file);
    require(!file.isOpen());
    require(tree.count() == int(topics.size()));
    for (const BrowserTopic &topic : topics)
        require(topic.Level <= kDeepestTreeLevel);
    return 0;
}
