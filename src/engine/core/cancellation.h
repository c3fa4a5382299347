#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// Tells work that it is no longer wanted. The default one is never cancelled. It may outlive its source.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const bool> canceled) : canceled(std::move(canceled)) {}

    bool IsCancellationRequested() const { return canceled && *canceled; }

private:
    std::shared_ptr<const bool> canceled;
};

/// Cancels all the tokens that it gave out. Destroying it cancels nothing.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(canceled); }
    void Cancel() { *canceled = true; }

private:
    std::shared_ptr<bool> canceled = std::make_shared<bool>(false);
};

}  // namespace Engine
