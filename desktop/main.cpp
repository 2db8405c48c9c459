// Desktop runner entry; the runner work fills this in.
int main() { return 0; }
