#pragma once

// Memory that ends where a page begins that no read may touch, so that a read past it faults.
class GuardedMemory {
 public:
  GuardedMemory();
  ~GuardedMemory();
  GuardedMemory(const GuardedMemory&) = delete;
  GuardedMemory& operator=(const GuardedMemory&) = delete;

  // The first byte that may not be read; the page in front of it may be written.
  char* end() const { return end_; }

 private:
  void* area_ = nullptr;
  char* end_ = nullptr;
};
