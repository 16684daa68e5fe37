#include <cstdio>
int main() { std::puts("Tidecrest"); return 0; }
