// The network library's declarations come first, since its binding is made of them.
#include <curl/curl.h>

#include "engine/platform/NetworkLibrary.h"

#include "engine/platform/LoadedLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <tuple>

namespace Ruridid {
namespace {

/// The name under which the system keeps the library's present version.
constexpr const char* kLibrary = "libcurl.so.4";

/// The secure transport that the network library is built on, where it is this one: its own names and those of its
/// flags that leave out its error messages.
constexpr const char* kCrypto = "libcrypto.so.3";
constexpr const char* kSecure = "libssl.so.3";
constexpr uint64_t kCryptoWithoutMessages = 0x1;
constexpr uint64_t kSecureWithoutMessages = 0x00100000;

/// The network library sets up its secure transport on the first call with every error message of the transport's,
/// about half a megabyte, which nothing here reads: a failed transfer is told by the network library's own message.
/// Told first, the transport leaves them out; its configuration, its algorithms and every check of the peer and its
/// certificate are set up as before. A network library built on another transport is left as it is.
void LeaveOutTransportMessages() {
    using Init = int (*)(uint64_t, const void*);
    for (const auto& [file, symbol, flags] : {std::tuple(kCrypto, "OPENSSL_init_crypto", kCryptoWithoutMessages),
                                              std::tuple(kSecure, "OPENSSL_init_ssl", kSecureWithoutMessages)})
        if (void* handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD)) {
            if (const auto init = reinterpret_cast<Init>(dlsym(handle, symbol)))
                init(flags, nullptr);
            dlclose(handle);
        }
}

NetworkLibrary Bind() {
    // Kept for the rest of the run, since transfers may still end while the app closes.
    LoadedLibrary library(kLibrary, "The network library");
    LeaveOutTransportMessages();
    const auto find = [&](auto& function, const char* name) { library.Find(function, name); };
    NetworkLibrary bound{};
    find(bound.easyInit, "curl_easy_init");
    find(bound.easyCleanup, "curl_easy_cleanup");
    find(bound.easySetopt, "curl_easy_setopt");
    find(bound.easyGetinfo, "curl_easy_getinfo");
    find(bound.easyNextheader, "curl_easy_nextheader");
    find(bound.easyStrerror, "curl_easy_strerror");
    find(bound.easyEscape, "curl_easy_escape");
    find(bound.free, "curl_free");
    find(bound.slistAppend, "curl_slist_append");
    find(bound.slistFreeAll, "curl_slist_free_all");
    find(bound.url, "curl_url");
    find(bound.urlCleanup, "curl_url_cleanup");
    find(bound.urlSet, "curl_url_set");
    find(bound.urlGet, "curl_url_get");
    find(bound.mimeInit, "curl_mime_init");
    find(bound.mimeFree, "curl_mime_free");
    find(bound.mimeAddpart, "curl_mime_addpart");
    find(bound.mimeData, "curl_mime_data");
    find(bound.mimeType, "curl_mime_type");
    find(bound.mimeFilename, "curl_mime_filename");
    find(bound.mimeEncoder, "curl_mime_encoder");
    find(bound.multiInit, "curl_multi_init");
    find(bound.multiCleanup, "curl_multi_cleanup");
    find(bound.multiAddHandle, "curl_multi_add_handle");
    find(bound.multiRemoveHandle, "curl_multi_remove_handle");
    find(bound.multiPerform, "curl_multi_perform");
    find(bound.multiPoll, "curl_multi_poll");
    find(bound.multiInfoRead, "curl_multi_info_read");
    find(bound.multiStrerror, "curl_multi_strerror");
    return bound;
}

std::atomic<bool> loaded = false;

} // namespace

const NetworkLibrary& NetworkLibrary::Get() {
    // A failed load leaves this unset, and is tried and reported again at the next call.
    static const NetworkLibrary bound = Bind();
    loaded.store(true, std::memory_order_release);
    return bound;
}

bool NetworkLibrary::IsLoaded() {
    return loaded.load(std::memory_order_acquire);
}

} // namespace Ruridid
