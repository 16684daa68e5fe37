#include <cstdio>
int main() { std::puts("tidecrest-data"); return 0; }
