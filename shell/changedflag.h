#pragma once

#include "model/changeddataflag.h"

#include <functional>

// Whether the analysis in memory has changes that are not in its files. The frame
// shows it in the status bar ("X" or a blank) through the indicator.
class ChangedFlag final : public ChangedDataFlag
{
public:
    bool IsDirty() const override { return m_dirty; }
    void SetDirty() override;
    void ClearDirty() override;

    void setIndicator(std::function<void(bool dirty)> indicator);

private:
    bool m_dirty = false;
    std::function<void(bool)> m_indicator;
};
