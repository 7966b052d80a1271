// Repeats the picture in square tiles, _Rows of them down a rectangle whose shape is _Aspect, shifted by _Offset.
uniform float _Rows;
uniform float _Aspect;
uniform vec4 _Offset;

vec4 Shade() {
    return tint * Sample(_MainTex, uv * vec2(_Aspect, 1.0) * _Rows + _Offset.xy);
}
