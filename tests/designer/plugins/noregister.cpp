// A shared object that is no design package.
extern "C" int NotAPackage() { return 1; }
