/*
 * Finds the resident memory by reading Linux's process status word by word, and gives 0 if the
 * entry is absent.
 */
#include "bench/Measures.h"

#include <fstream>
#include <string>

namespace bench {

long ResidentKibibytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") {
            long kibibytes = 0;
            status >> kibibytes;
            return kibibytes;
        }
    }
    return 0;
}

}  // namespace bench
