#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("varnholt " VARNHOLT_VERSION);
  return 0;
}
