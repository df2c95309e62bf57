# The park gate, shut and swung open.
from errands import gate

gate()
