/*
 * Reads and writes the customer section through one table that pairs each key with an accessor for
 * its field. Loading, saving and CustomerKeys all walk that table, so a new entry there reaches
 * all three.
 */
#include "model/customer.h"

#include "common/ini.h"
#include "common/program.h"
#include "common/trace.h"

namespace {

constexpr const char *kModule = "MODEL";

// The keys in the order they are written.
const CustomerKey kKeys[] = {
    {"Name", [](CustomerInfo &c) -> QString & { return c.Name; }},
    {"Company", [](CustomerInfo &c) -> QString & { return c.Company; }},
    {"Adr0", [](CustomerInfo &c) -> QString & { return c.Adr[0]; }},
    {"Adr1", [](CustomerInfo &c) -> QString & { return c.Adr[1]; }},
    {"Adr2", [](CustomerInfo &c) -> QString & { return c.Adr[2]; }},
    {"Phone", [](CustomerInfo &c) -> QString & { return c.Phone; }},
    {"Fax", [](CustomerInfo &c) -> QString & { return c.Fax; }},
    {"Industry", [](CustomerInfo &c) -> QString & { return c.Industry; }},
    {"Preparer0", [](CustomerInfo &c) -> QString & { return c.Preparer[0]; }},
    {"Preparer1", [](CustomerInfo &c) -> QString & { return c.Preparer[1]; }},
    {"Preparer2", [](CustomerInfo &c) -> QString & { return c.Preparer[2]; }},
    {"Preparer3", [](CustomerInfo &c) -> QString & { return c.Preparer[3]; }},
};

} // namespace

std::span<const CustomerKey> CustomerKeys()
{
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // it.
    return kKeys;
}

namespace {

QString section()
{
    return QString::fromLatin1(CUSTOMER_SECTION);
}

} // namespace

void CustomerLoadParameters(CustomerInfo &customer, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "CustomerLoadParameters");
    r.run([&] {
        for (const CustomerKey &k : kKeys) {
            const QString key = QString::fromLatin1(k.key);
            // Only this key has a default that is not empty; it applies when the file lacks the
            // key.
            const QString def =
                key == u"Preparer0" ? QString::fromLatin1(program::kDefaultPreparedBy) : QString();
            k.field(customer) = IniGetString(section(), key, def, file);
        }
    });
}

bool CustomerSaveParameters(const CustomerInfo &customer, const QString &file)
{
    Routine r(TraceLevel::FileIO, kModule, "CustomerSaveParameters");
    bool ok = true;
    r.run([&] {
        CustomerInfo fields = customer; // the key table reaches fields through writable references
        // The &= still makes the call after an earlier failure, so one key that cannot be written
        // does not keep the rest from being tried.
        for (const CustomerKey &k : kKeys)
            ok &= IniWriteString(section(), QString::fromLatin1(k.key), k.field(fields), file);
    });
    // An error that ends the loop early can leave ok true, so the routine's own state is checked
    // as well.
    return ok && !r.failed();
}
