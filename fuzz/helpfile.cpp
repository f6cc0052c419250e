// The help file: topics and contents from any file, each page made into HTML.
#include "platform/widgets/helpfile.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    const HelpFile help = HelpFile::load(scene().write(QStringLiteral("PLUXO.HLP"), bytesOf(data, size)));
    (void)help.contentsHtml();
    const QList<HelpFile::Topic> &topics = help.topics();
    for (qsizetype i = 0; i < topics.size() && i < 16; ++i) {
        require(help.topic(topics[i].context).has_value());
        (void)help.topicHtml(topics[i].context);
    }
    return 0;
}
