#pragma once

// The changed-data flag: true while the analysis in memory has changes that
// are not in its files. The shell's flag also shows itself in the status bar;
// the file steps only set, clear and read it.
class ChangedDataFlag
{
public:
    virtual ~ChangedDataFlag() = default;
    virtual void SetDirty() = 0;
    virtual void ClearDirty() = 0;
    virtual bool IsDirty() const = 0;
};

// The flag alone, for tools and tests.
class PlainChangedDataFlag final : public ChangedDataFlag
{
public:
    void SetDirty() override { m_dirty = true; }
    void ClearDirty() override { m_dirty = false; }
    bool IsDirty() const override { return m_dirty; }

private:
    bool m_dirty = false;
};
