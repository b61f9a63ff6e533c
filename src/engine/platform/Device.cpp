/*
 * Answers questions about the machine from SDL and the C library, and passes links and files to
 * the system to be opened. Name, model, memory and build hash are read afresh on each call, while
 * the language and the kind of device are taken once, in `ConnectToSystem`. That call also sets
 * `isConnected`, on which both the network check and the real opening of links depend. `OpenLink`
 * and `OpenFile` each check what they are given and then meet in `Open`.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <link.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/network/Http.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

utsname SystemNames()
{
    // Zeroed first, so that if `uname` fails the names read as empty strings.
    utsname names{};
    uname(&names);
    return names;
}

bool HasNetworkConnection()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Where the system does not tell, let the request find out.
        return true;
    }
    // An interface counts when it has an IPv4 or IPv6 address, is running and is not the loopback.
    // Comparing both masked flags with `IFF_RUNNING` tests the last two at once: the loopback
    // keeps both bits and so differs.
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // An entry may come without an address.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found |= (family == AF_INET || family == AF_INET6) &&
                 (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

/// Reads the hash that the linker left in a note of the first module, which is the program itself.
int ReadBuildNote(dl_phdr_info* program, std::size_t /*size*/, void* digits)
{
    // Names and descriptions in a note are padded to four bytes: 5 becomes 8, and 4 stays 4.
    const auto padded = [](std::size_t size) { return (size + 3) / 4 * 4; };
    for (const ElfW(Phdr) & segment : std::span(program->dlpi_phdr, program->dlpi_phnum)) {
        const auto* start = reinterpret_cast<const unsigned char*>(program->dlpi_addr + segment.p_vaddr);
        // The notes lie one after another. With a 4-byte name and a 20-byte hash, the hash starts
        // at 12 + 4 = 16 and the next note at 36. A segment of another type ends the loop at once.
        for (std::size_t offset = 0; segment.p_type == PT_NOTE && offset < segment.p_memsz;) {
            const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(start + offset);
            offset += sizeof note + padded(note.n_namesz);
            if (note.n_type == NT_GNU_BUILD_ID) {
                for (const unsigned char byte : std::span(start + offset, note.n_descsz)) {
                    *static_cast<std::string*>(digits) += fmt::format("{:02x}", byte);
                }
            }
            offset += padded(note.n_descsz);
        }
    }
    // Any value but 0 ends `dl_iterate_phdr`, so the libraries loaded after the program add no
    // digits.
    return 1;
}

}  // namespace

void ScreenRotation::SetOrientation(ScreenOrientation value)
{
    // After `LandscapeRight` and then `AutoRotation`, `facing` is still `LandscapeRight`.
    orientation = value;
    if (value != ScreenOrientation::Unspecified && value != ScreenOrientation::AutoRotation) {
        facing = value;
    }
}

void Device::ConnectToSystem()
{
    isConnected = true;
    const std::string_view platform = SDL_GetPlatform();
    isMobile = platform == "Android" || platform == "iOS";
    // SDL allocates the list as one block, which the deleter returns with `SDL_free`. The user's
    // first choice leads it, and an entry with a null language ends it, so an empty list leaves
    // `systemLanguage` as it was.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language != nullptr) {
        systemLanguage = LanguageName(locales->language, locales->country != nullptr ? locales->country : "");
    }
}

std::string Device::Name() const
{
    return SystemNames().nodename;
}

std::string Device::Model() const
{
    // Stays empty where the file cannot be read; trimming then drops the leading space, which
    // leaves, for instance, "Linux x86_64".
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    const utsname names = SystemNames();
    return std::string(Trim(fmt::format("{} {} {}", product, names.sysname, names.machine)));
}

MemoryCounters Device::Memory() const
{
    // The file's first two numbers, counted in pages. If it cannot be read, both stay 0 and so do
    // the three counters made from them. With 1000 pages mapped, 300 resident and 4096 bytes to a
    // page, `unusedReserved` is 700 * 4096 = 2867200.
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    // `arena` and `uordblks` leave out the blocks that were mapped on their own, so `hblkhd` is
    // added to both.
    const struct mallinfo2 heap = mallinfo2();
    return {.systemMegabytes = SDL_GetSystemRAM(),
            .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .allocated = residentPages * pageSize,
            .reserved = mappedPages * pageSize,
            .unusedReserved = (mappedPages - residentPages) * pageSize};
}

std::string Device::Version() const
{
    return PROGRAM_VERSION;
}

std::string Device::BuildIdentifier() const
{
    std::string digits;
    dl_iterate_phdr(ReadBuildNote, &digits);
    return digits;
}

bool Device::IsInternetReachable() const
{
    // `isOffline` wins over everything; before `ConnectToSystem` the interfaces are not even
    // asked.
    return !isOffline && (!isConnected || HasNetworkConnection());
}

void Device::OpenLink(const std::string& url)
{
    // The system would as readily open a file or start a program.
    const std::string lowered = ToLower(url);
    // Only the check uses the lowered copy; the link goes on as it was given, since its path may
    // depend on case.
    if (!lowered.starts_with("https://") && !lowered.starts_with("http://") && !lowered.starts_with("mailto:")) {
        Log::Error(fmt::format("\"{}\" is neither a web link nor a mail link", url));
        return;
    }
    Open(url);
}

void Device::OpenFile(const std::filesystem::path& file)
{
    std::error_code unreadable;
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, unreadable)) {
        Log::Error(fmt::format("\"{}\" is no file to open", file.string()));
        return;
    }
    // Every byte but the unreserved ones and the separators is escaped, so that no name can add a query or a host.
    Open("file://" + ReplaceAll(EscapeUrlText(file.string()), "%2F", "/"));
}

void Device::Open(const std::string& url)
{
    // Kept before anything can fail, so it also tells what would have been opened while not
    // connected.
    lastOpenedLink = url;
    if (isConnected && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("The link cannot be opened: {}", SDL_GetError()));
    }
}

Device& GetDevice()
{
    return GetService<Device>();
}

std::string LanguageName(std::string_view language, std::string_view country)
{
    static const std::map<std::string_view, std::string_view> Names = {
        {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},
        {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},   {"fr", "French"},     {"he", "Hebrew"},
        {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},  {"no", "Norwegian"},
        {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    // The one language whose name depends on the country: "zh" with "HK" gives
    // "ChineseTraditional", and with "CN" or no country "ChineseSimplified". Codes are compared
    // exactly, in lower case for the language and upper case for the country.
    if (language == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto found = Names.find(language);
    return std::string(found != Names.end() ? found->second : "Unknown");
}

}  // namespace engine
