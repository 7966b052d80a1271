#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

struct curl_slist;

namespace Ruridid {

/// One exchange with a server: what the HTTP and the mail client have in common.
class Transfer {
public:
    /// Throws ArgumentError unless `url` has one of the `schemes`, which are separated by commas.
    Transfer(const std::string& url, const char* schemes);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    virtual ~Transfer();

    void* Handle() const { return _handle.get(); }
    /// Takes the network library's outcome code.
    virtual void Finish(int code) = 0;

protected:
    /// The lines as a list for the network library, which lives as long as the transfer.
    curl_slist* Keep(const std::vector<std::string>& lines);

private:
    std::vector<std::shared_ptr<curl_slist>> _lists;
    std::shared_ptr<void> _handle;
};

/// The transfers under way. Each frame moves them on as far as it can; in real time it never waits.
class Transfers : public Tracked {
public:
    static Transfers& Current();

    Transfers();
    ~Transfers() override;

    void Start(std::unique_ptr<Transfer> transfer);
    bool IsIdle() const { return _running.empty(); }

private:
    void Poll();

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _running;
};

} // namespace Ruridid
