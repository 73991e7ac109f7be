// The process entry of the application.
int main() { return 0; }
