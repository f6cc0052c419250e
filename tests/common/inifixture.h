#pragma once

#include "tests/testlib/scriptedmessages.h"
#include "tests/testlib/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>

// A scratch program directory with one profile file in it, and the message
// boxes shown cleared before and checked by the tests that expect them.
class IniTest : public ::testing::Test
{
protected:
    void SetUp() override { ScriptedMessages::current().clear(); }

    QString file() const { return m_dir.file(QStringLiteral("TEST.INI")); }
    void put(const QByteArray &bytes) const { m_dir.write(QStringLiteral("TEST.INI"), bytes); }
    QByteArray contents() const { return m_dir.read(QStringLiteral("TEST.INI")); }

    // "[Test]" with one key "Value"; nullptr: the key is missing.
    void putValue(const char *value) const
    {
        put(value ? QByteArray("[Test]\r\nValue=") + value + "\r\n" : QByteArray("[Test]\r\nOther=1\r\n"));
    }

    ScratchProgramDir m_dir;
};
