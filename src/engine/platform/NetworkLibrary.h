#pragma once

// The library's own header stays in the .cpp files, as every platform header does: each that includes this one
// includes <curl/curl.h> before it.

namespace Ruridid {

/// The network library's functions, bound the first time that any is wanted. Most runs never talk to a server, and
/// the library brings some thirty others with it, which every start would otherwise spend time and memory loading.
/// Only the engine's network clients include this.
struct NetworkLibrary {
    /// Loads the library on the first call, on any thread. Throws InvalidOperationError when it is missing or lacks
    /// a function.
    static const NetworkLibrary& Get();
    static bool IsLoaded();

    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_setopt) easySetopt;
    decltype(&::curl_easy_getinfo) easyGetinfo;
    decltype(&::curl_easy_nextheader) easyNextheader;
    decltype(&::curl_easy_strerror) easyStrerror;
    decltype(&::curl_easy_escape) easyEscape;
    decltype(&::curl_free) free;
    decltype(&::curl_slist_append) slistAppend;
    decltype(&::curl_slist_free_all) slistFreeAll;
    decltype(&::curl_url) url;
    decltype(&::curl_url_cleanup) urlCleanup;
    decltype(&::curl_url_set) urlSet;
    decltype(&::curl_url_get) urlGet;
    decltype(&::curl_mime_init) mimeInit;
    decltype(&::curl_mime_free) mimeFree;
    decltype(&::curl_mime_addpart) mimeAddpart;
    decltype(&::curl_mime_data) mimeData;
    decltype(&::curl_mime_type) mimeType;
    decltype(&::curl_mime_filename) mimeFilename;
    decltype(&::curl_mime_encoder) mimeEncoder;
    decltype(&::curl_multi_init) multiInit;
    decltype(&::curl_multi_cleanup) multiCleanup;
    decltype(&::curl_multi_add_handle) multiAddHandle;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle;
    decltype(&::curl_multi_perform) multiPerform;
    decltype(&::curl_multi_poll) multiPoll;
    decltype(&::curl_multi_info_read) multiInfoRead;
    decltype(&::curl_multi_strerror) multiStrerror;
};

/// The same as NetworkLibrary::Get.
inline const NetworkLibrary& Network() {
    return NetworkLibrary::Get();
}

} // namespace Ruridid
