#include "common/ini.h"

#include "common/numbertext.h"
#include "common/program.h"
#include "common/runtimeerror.h"
#include "common/settingsplace.h"
#include "common/trace.h"
#include "platform/core/cp1252.h"
#include "platform/core/profilestore.h"

#include <QFileInfo>

#include <cmath>

namespace {

constexpr const char *kModule = "INI";
// Values are cut to 255 characters when read.
constexpr qsizetype kMaxValueLength = 255;

// An empty name is the per-user profile file, a bare name a file beside it.
QString resolve(const QString &file)
{
    const QString name = file.trimmed();
    if (name.isEmpty())
        return program::userDirectory() + QStringLiteral("/win.ini");
    if (!name.contains(u'/'))
        return program::userDirectory() + u'/' + name;
    return file;
}

// Exit texts are built only when the exit line will be written: with tracing
// off the template must cost no more than a flag test.
bool tracing()
{
    return runFlags().traceOn && (TraceFlags() & static_cast<uint16_t>(TraceLevel::FileIO));
}

QString exitText(const QString &file, const QString &section, const QString &key, const QString &value)
{
    return file + QStringLiteral(" [") + section + QStringLiteral("] ") + key + u'=' + value;
}

// The text of a number as the run time printed it: 15 significant digits.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// The leading decimal number as a 16-bit value, wrapping past 32767 (70000
// reads as 4464); 0 when there are no digits.
int16_t leadingInt16(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    uint16_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = uint16_t(value * 10u + uint16_t(text[i].unicode() - u'0'));
    if (negative)
        value = uint16_t(0u - value);
    return static_cast<int16_t>(value);
}

// A settings file whose folder cannot be written has a user's copy whose values
// stand over its own.
std::optional<QString> readValue(const QString &file, const QString &section, const QString &key)
{
    const QString path = resolve(file);
    if (const QString copy = settingsplace::userCopyFor(path); !copy.isEmpty()) {
        if (auto value = profilestore::read(copy, section, key))
            return value;
    }
    return profilestore::read(path, section, key);
}

// Every change goes where the settings are kept this run.
template <class Change> bool changeFile(const QString &file, Change &&apply)
{
    const QString path = resolve(file);
    const QString target = settingsplace::writtenFile(path);
    const bool ok = apply(target);
    if (ok && target != path)
        settingsplace::tellSettingsMoved(path);
    return ok;
}

QStringList sectionLines(const QByteArray &bytes)
{
    QStringList names;
    // Read as text: only a whole trimmed line "[...]" counts, so "[A] ; note"
    // names no section here though the profile reader takes it as one.
    const QString text = cp1252::withLfLineEnds(cp1252::decode(cp1252::withoutByteOrderMark(bytes)));
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.size() >= 3 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
            names.append(trimmed.sliced(1, trimmed.size() - 2).toString());
    }
    return names;
}

} // namespace

QString IniGetString(const QString &section, const QString &key, const QString &def, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniGetString");
    QString result;
    r.run([&] { result = readValue(file, section, key).value_or(def).left(kMaxValueLength); });
    if (tracing())
        r.setExitText(exitText(file, section, key, result));
    return result;
}

int16_t IniGetInteger(const QString &section, const QString &key, int16_t def, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniGetInteger");
    int16_t result = 0;
    r.run([&] {
        const auto text = readValue(file, section, key);
        // A missing key and an empty value both give the default.
        result = text && !text->isEmpty() ? leadingInt16(QStringView(*text).left(kMaxValueLength)) : def;
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, QString::number(result)));
    return result;
}

double IniGetDouble(const QString &section, const QString &key, double def, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniGetDouble");
    double result = 0.0;
    QString text;
    r.run([&] {
        text = IniGetString(section, key, QString(), file);
        if (text.isEmpty())
            text = numberText(def);
        result = parseLeadingNumber(text);
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, text));
    return result;
}

int16_t IniGetBoolean(const QString &section, const QString &key, int16_t def, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniGetBoolean");
    int16_t result = kFalse;
    QString text;
    r.run([&] {
        // Only True itself stands for true; any other default reads as "false".
        const QString defText = def == kTrue ? QStringLiteral("true") : QStringLiteral("false");
        text = IniGetString(section, key, defText, file);
        const QString lower = text.toLower();
        if (lower == u"false")
            result = kFalse;
        else if (lower == u"true")
            result = kTrue;
        else
            result = def;
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, text));
    return result;
}

bool IniWriteString(const QString &section, const QString &key, const QString &value, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniWriteString");
    bool ok = false;
    r.run([&] {
        ok = changeFile(file,
                        [&](const QString &path) { return profilestore::write(path, section, key, value); });
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, value));
    return ok;
}

bool IniWriteInteger(const QString &section, const QString &key, int16_t value, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniWriteInteger");
    bool ok = false;
    r.run([&] { ok = IniWriteString(section, key, QString::number(value), file); });
    if (tracing())
        r.setExitText(exitText(file, section, key, QString::number(value)));
    return ok;
}

QString IniDoubleText(double value, int16_t decimals)
{
    return shortestNumberText(decimals < 0 ? value : roundAsFormatted(value, decimals));
}

bool IniWriteDouble(const QString &section, const QString &key, double value, int16_t decimals,
                    const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniWriteDouble");
    bool ok = false;
    r.run([&] {
        // No text stands for an infinite value; the old run time overflowed on it.
        if (!std::isfinite(value))
            throw RuntimeError(RuntimeError::Overflow);
        ok = IniWriteString(section, key, IniDoubleText(value, decimals), file);
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, numberText(value)));
    return ok;
}

bool IniWriteBoolean(const QString &section, const QString &key, int16_t value, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniWriteBoolean");
    bool ok = true; // a value other than True or False writes nothing
    r.run([&] {
        if (value == kTrue)
            ok = IniWriteString(section, key, QStringLiteral("true"), file);
        else if (value == kFalse)
            ok = IniWriteString(section, key, QStringLiteral("false"), file);
    });
    if (tracing())
        r.setExitText(exitText(file, section, key, QString::number(value)));
    return ok && !r.failed();
}

bool IniDeleteSection(const QString &section, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniDeleteSection");
    bool ok = false;
    r.run([&] {
        ok =
            changeFile(file, [&](const QString &path) { return profilestore::removeSection(path, section); });
    });
    if (tracing())
        r.setExitText(file + QStringLiteral(" [") + section + QStringLiteral("] "));
    return ok;
}

bool IniDeleteKey(const QString &section, const QString &key, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniDeleteKey");
    bool ok = false;
    r.run([&] {
        ok = changeFile(file,
                        [&](const QString &path) { return profilestore::removeKey(path, section, key); });
    });
    if (tracing())
        r.setExitText(file + QStringLiteral(" [") + section + QStringLiteral("] ") + key);
    return ok;
}

QStringList IniGetSectionNames(const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "IniGetSectionNames");
    QStringList names;
    r.run([&] {
        const QString path = resolve(file);
        const auto bytes = profilestore::contents(path);
        if (!bytes) {
            throw RuntimeError(QFileInfo::exists(path) ? RuntimeError::PermissionDenied
                                                       : RuntimeError::FileNotFound);
        }
        names = sectionLines(*bytes);
        // Sections only the user's copy holds come after the file's own.
        if (const QString copy = settingsplace::userCopyFor(path); !copy.isEmpty()) {
            if (const auto kept = profilestore::contents(copy)) {
                for (const QString &name : sectionLines(*kept)) {
                    if (!names.contains(name, Qt::CaseInsensitive))
                        names.append(name);
                }
            }
        }
    });
    if (tracing())
        r.setExitText(file);
    if (r.failed())
        names.clear();
    return names;
}
