# The intro's park by the sea.
from errands import seaside_park

seaside_park()
