#pragma once

namespace engine::Machine {

int MemoryMegabytes();
int ProcessorCount();

/// Starts the program afresh, once, with its heap on large pages, where the system gives them only to a program that
/// asks. A frame reads objects scattered over a hundred megabytes, and on 4 KB pages most of those reads miss the
/// processor's cache of page addresses as well. The C library takes the setting only as a program starts, from
/// `GLIBC_TUNABLES`; if that already names it, nothing is done, so a tool that must keep the process it started (a
/// profiler, say) sets `GLIBC_TUNABLES=glibc.malloc.hugetlb=0`. Returns if the program goes on as it was started.
void AskForLargePages(char** argv);

}  // namespace engine::Machine
