/*
 * One frame of vistal 1.1.0: Teapot in a window of 480 x 360.
 * Sin Antialiasing, Relleno, Sin Llamadas, Sin Ayuda, Luz fija a la camara, Sin
 * Scissor, Lineas, Perspectiva, Suave, Sin Transparencia, No Gira, Nivel de
 * detalle: 16.
 * Build: cc -std=c99 -o frame <this file> -lglut -lGLU -lGL -lm
 */
#include <GL/glut.h>

static void display(void)
{
    /* Set-up */
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    /* Moves filled polygons slightly back in depth, so the wire teapot, whose lines are not
       offset, wins over the solid surface it lies on instead of flickering through it. */
    glPolygonOffset(1, 1);
    glShadeModel(GL_SMOOTH);
    glLineWidth(1);
    glPointSize(5);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.9, 0.9, 0.9, 0);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
    glLightfv(GL_LIGHT0, GL_AMBIENT, (GLfloat[]){0.5, 0.5, 0.5, 1});
    glLightfv(GL_LIGHT0, GL_DIFFUSE, (GLfloat[]){0.7, 0.7, 0.7, 1});
    /* Faces seen from behind are lit with the reversed normal and the GL_BACK material, so the
       inside takes the greenish colours. */
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glMaterialfv(GL_FRONT, GL_AMBIENT, (GLfloat[]){0.4, 0.2, 0.1, 0.5});
    glMaterialfv(GL_FRONT, GL_DIFFUSE, (GLfloat[]){0.5, 0.2, 0.1, 0.5});
    glMaterialfv(GL_FRONT, GL_SPECULAR, (GLfloat[]){0.6, 0.2, 0.1, 0.5});
    glMateriali(GL_FRONT, GL_SHININESS, 50);
    glMaterialfv(GL_BACK, GL_AMBIENT, (GLfloat[]){0.2, 0.4, 0.4, 0.5});
    glMaterialfv(GL_BACK, GL_DIFFUSE, (GLfloat[]){0.2, 0.5, 0.4, 0.5});
    glMaterialfv(GL_BACK, GL_SPECULAR, (GLfloat[]){0.2, 0.6, 0.4, 0.5});
    glMateriali(GL_BACK, GL_SHININESS, 10);

    /* Projection */
    glViewport(0, 0, 480, 360);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    /* The ratio 0.96 / 0.72 is 4:3, as 480 / 360 is, so nothing is stretched. */
    glFrustum(-0.9600001308404307, 0.9600001308404307, -0.7200000981303231, 0.7200000981303231, 2, 8);

    /* Camera and light */
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    /* GL transforms the position by the modelview matrix current at this call. That is still the
       identity, so the light stays fixed to the camera; after gluLookAt it would stay with the
       scene. */
    glLightfv(GL_LIGHT0, GL_POSITION, (GLfloat[]){2, 1, 5, 1});
    /* The eye is 5 units from the origin (1.378² + 4.806² = 25), which puts the object's centre
       midway between the near plane at 2 and the far plane at 8. */
    gluLookAt(0, 1.3781867f, 4.806308f, 0, 0, 0, 0, 4.806308f, -1.3781867f);
    glRotatef(24, 0, 1, 0);

    /* Object */
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4fv((GLfloat[]){1, 1, 1, 1});
    glNormal3fv((GLfloat[]){0, 0, 1});
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    /* The GLUT teapot winds its faces clockwise; under GL_CCW its outside would get the back
       material. glPopAttrib restores the winding, lighting and colour. */
    glFrontFace(GL_CW);
    glEnable(GL_LIGHTING);
    glutSolidTeapot(1);
    /* With lighting on, the wires would take the material's colours and ignore glColor. */
    glDisable(GL_LIGHTING);
    glColor4fv((GLfloat[]){0.2, 0.3, 0.4, 1});
    glutWireTeapot(1);
    glPopAttrib();

    glutSwapBuffers();
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowPosition(50, 50);
    glutInitWindowSize(480, 360);
    glutCreateWindow("Objetos en Glut");
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
